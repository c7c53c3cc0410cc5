// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

#include <string>
#include <string_view>

#include "toolkit/control.h"
#include "toolkit/notify_event.h"

namespace toolkit {

// A single-line edit box with a sunken border, its height sized to its font. An enabled
// box selects its whole text when it gets the keyboard focus other than by a mouse click.
// The arrow keys move the caret: Left and Up back, Right and Down forward.
class TEdit : public QLineEdit, public TControl {
 public:
  explicit TEdit(TForm& owner);

  std::string Text() const;
  // Writing a text equal to the box's own, byte for byte, does nothing at all; any other
  // text replaces it and fires OnChange, as a change the user types does.
  void SetText(std::string_view text);

  TNotifyEvent OnChange;

 protected:
  void AutoSize() override;
  void Loaded() override { loaded_ = true; }
  void DoEnter() override { selectAll(); }
  void focusInEvent(QFocusEvent* event) override;
  // Up and Down move the caret one character back and forward, as Left and Right do.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool loaded_ = false;
};

}  // namespace toolkit
