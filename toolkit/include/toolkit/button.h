// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

#include <string_view>

#include "toolkit/control.h"
#include "toolkit/notify_event.h"

namespace toolkit {

// A push button. It is never a default or cancel button: Enter presses it only while it has
// the keyboard focus.
class TButton : public QPushButton, public TControl {
 public:
  explicit TButton(TForm& owner);

  void SetCaption(std::string_view caption);

  TNotifyEvent OnClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TForm& owner_;
};

}  // namespace toolkit
