#include "toolkit/spin_button.h"

#include <QPainter>
#include <qdrawutil.h>

#include "toolkit/form.h"
#include "toolkit/handler_entry.h"

namespace toolkit {

namespace {

// The arrows the control shows when it is given no glyphs: black on olive (transparent).
const TGlyph& DefaultUpGlyph() {
  static const TGlyph glyph{"333333333", "333303333", "333000333", "330000033", "300000003", "333333333"};
  return glyph;
}

const TGlyph& DefaultDownGlyph() {
  static const TGlyph glyph{"333333333", "300000003", "330000033", "333000333", "333303333", "333333333"};
  return glyph;
}

// A dotted rectangle: every other pixel of its outline.
void DrawFocusRect(QPainter& painter, const QRect& rect) {
  painter.setPen(Qt::black);
  for (int x = rect.left(); x <= rect.right(); ++x)
    for (const int y : {rect.top(), rect.bottom()})
      if ((x + y) % 2 == 0) painter.drawPoint(x, y);
  for (int y = rect.top() + 1; y < rect.bottom(); ++y)
    for (const int x : {rect.left(), rect.right()})
      if ((x + y) % 2 == 0) painter.drawPoint(x, y);
}

}  // namespace

TSpinButton::TSpinButton(TForm& owner)
    : QWidget(&owner),
      TControl(owner, *this, {.tabStop = true, .onClick = false}),
      upGlyph_(DefaultUpGlyph()),
      downGlyph_(DefaultDownGlyph()) {}

void TSpinButton::SetUpGlyph(const TGlyph& glyph) {
  upGlyph_ = glyph.IsEmpty() ? DefaultUpGlyph() : glyph;
  update();
}

void TSpinButton::SetDownGlyph(const TGlyph& glyph) {
  downGlyph_ = glyph.IsEmpty() ? DefaultDownGlyph() : glyph;
  update();
}

QRect TSpinButton::HalfRect(TSpinHalf half) const {
  const int upperRows = height() / 2;
  if (half == TSpinHalf::Up) return {0, 0, width(), upperRows};
  return {0, upperRows - 1, width(), height() - (upperRows - 1)};
}

TSpinHalf TSpinButton::HalfAt(int row) const {
  return row >= HalfRect(TSpinHalf::Down).top() ? TSpinHalf::Down : TSpinHalf::Up;
}

std::optional<TSpinHalf> TSpinButton::ShownPressed() const {
  if (pressedHalf_ && pointerOverPressed_) return pressedHalf_;
  return std::nullopt;
}

void TSpinButton::paintEvent(QPaintEvent*) {
  Guarded([&] {
    QPainter painter(this);
    // The lower half is drawn last: the row both halves share shows its top edge.
    PaintHalf(painter, TSpinHalf::Up);
    PaintHalf(painter, TSpinHalf::Down);
  });
}

void TSpinButton::PaintHalf(QPainter& painter, TSpinHalf half) const {
  const QRect rect = HalfRect(half);
  const bool pressed = ShownPressed() == half;
  const int shift = pressed ? 1 : 0;
  qDrawWinButton(&painter, rect, palette(), pressed, &palette().brush(QPalette::Button));
  const TGlyph& glyph = GlyphOf(half);
  painter.drawImage(rect.left() + (rect.width() - glyph.Width()) / 2 + shift,
                    rect.top() + (rect.height() - glyph.Height()) / 2 + shift, glyph.Image());
  if (hasFocus() && focusMark_ == half) DrawFocusRect(painter, rect.adjusted(3, 3, -3, -3).translated(shift, shift));
}

void TSpinButton::CancelMode() {
  pressedHalf_.reset();
  pointerOverPressed_ = false;
  update();
}

}  // namespace toolkit
