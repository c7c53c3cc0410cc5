// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

#include <string_view>

#include "toolkit/control.h"

namespace toolkit {

// Text drawn on the form's background. It takes no focus and no input, sizes itself to its
// text in its font, and keeps its right edge where its bounds put it.
class TLabel : public QLabel, public TControl {
 public:
  explicit TLabel(TForm& owner);

  void SetCaption(std::string_view caption);
  // The control the label names (for a screen reader, its name is the label's text).
  void SetFocusControl(TControl& control);

 protected:
  void AutoSize() override;
};

}  // namespace toolkit
