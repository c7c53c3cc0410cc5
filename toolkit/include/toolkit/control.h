// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "toolkit/bounds.h"
#include "toolkit/density_scaling.h"
#include "toolkit/font.h"

class QWidget;

namespace toolkit {

class TForm;

// What a form knows of each control on it: the design-time properties that its
// description sets, and how the control is scaled and sized while the form is built.
class TControl {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  void SetBounds(int left, int top, int width, int height);
  void SetFont(const TFont& font);
  void SetTabOrder(int order) { tabOrder_ = order; }
  void SetTabStop(bool tabStop);
  void SetEnabled(bool enabled);

  const TBounds& Bounds() const { return bounds_; }
  int TabOrder() const { return tabOrder_; }
  bool TabStop() const { return tabStop_; }
  const std::optional<TFont>& OwnFont() const { return ownFont_; }

  QWidget& Widget() { return widget_; }
  const QWidget& Widget() const { return widget_; }

 protected:
  // How a control takes the keyboard focus: through Tab (tab stop) and through a mouse
  // press on it (controls that handle presses themselves say no).
  struct FocusTaking {
    bool tabStop;
    bool onClick;
  };

  // `widget` is the control's own window-system object, a child of `owner`.
  TControl(TForm& owner, QWidget& widget, FocusTaking focus);
  virtual ~TControl() = default;

  // Sizes the control to its font once the form's scaling is done.
  virtual void AutoSize() {}
  // The form is built: from now on the control's events fire.
  virtual void Loaded() {}
  // The control has become the form's focused control by the keyboard or the program.
  virtual void DoEnter() {}
  void MoveTo(const TBounds& bounds);

 private:
  friend class TForm;
  void ScaleBy(const TextHeightScaling& scaling, int density);
  void UpdateFocusPolicy();

  QWidget& widget_;
  TBounds bounds_;
  std::optional<TFont> ownFont_;
  int ownFontPixels_ = 0;
  int tabOrder_ = -1;
  bool tabStop_;
  bool focusOnClick_;
};

}  // namespace toolkit
