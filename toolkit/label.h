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

 protected:
  void AutoSize() override;
};

}  // namespace toolkit
