// SPDX-License-Identifier: MIT
#include "toolkit/control.h"

#include <QWidget>

#include "toolkit/form.h"

namespace toolkit {

// The control joins the owner's list before its focus policy is set; that list's insertion order
// is the tie-break for equal tab orders.
TControl::TControl(TForm& owner, QWidget& widget, FocusTaking focus)
    : widget_(widget), tabStop_(focus.tabStop), focusOnClick_(focus.onClick) {
  owner.InsertControl(*this);
  UpdateFocusPolicy();
}

void TControl::SetBounds(int left, int top, int width, int height) { MoveTo({left, top, width, height}); }

// bounds_ is the geometry that ScaleBy later scales, so positions must go through here rather than
// straight to the widget.
void TControl::MoveTo(const TBounds& bounds) {
  bounds_ = bounds;
  widget_.setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

// The design font is kept so that ScaleBy can work out the pixels afresh from the design height;
// until then the design height is used unchanged.
void TControl::SetFont(const TFont& font) {
  ownFont_ = font;
  ownFontPixels_ = font.height;
  ApplyFont(widget_, font, ownFontPixels_);
}

void TControl::SetTabStop(bool tabStop) {
  tabStop_ = tabStop;
  UpdateFocusPolicy();
}

void TControl::SetEnabled(bool enabled) {
  widget_.setEnabled(enabled);
  UpdateFocusPolicy();
}

// A disabled widget takes no focus at all; an enabled one with tabStop true and onClick false gets
// TabFocus only.
void TControl::UpdateFocusPolicy() {
  const bool canFocus = widget_.isEnabled();
  int policy = Qt::NoFocus;
  if (canFocus && tabStop_) policy |= Qt::TabFocus;
  if (canFocus && focusOnClick_) policy |= Qt::ClickFocus;
  widget_.setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
}

// Geometry is scaled first; a control without its own font keeps inheriting the form's font.
void TControl::ScaleBy(const TextHeightScaling& scaling, int density) {
  MoveTo(scaling.Scale(bounds_));
  if (!ownFont_) return;
  ownFontPixels_ = scaling.ScaleFontPixels(ownFont_->height, density);
  ApplyFont(widget_, *ownFont_, ownFontPixels_);
}

}  // namespace toolkit
