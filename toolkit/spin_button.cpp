// SPDX-License-Identifier: MIT
#include "toolkit/spin_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include "toolkit/form.h"
#include "toolkit/glyph.h"
#include "toolkit/handler_entry.h"
#include "toolkit/out_of_resources.h"
#include "toolkit/spin_accessibility.h"
#include "toolkit/text.h"

namespace toolkit {

namespace {

// The arrows of the halves, 9 x 6 pixels: 0 black, 3 olive (transparent, from the
// bottom-left pixel).
const TGlyph& UpArrow() {
  // Built once on the first call and shared by every later call; the existing comment above gives
  // what the characters mean.
  static const TGlyph glyph{
      "333333333",
      "333303333",
      "333000333",
      "330000033",
      "300000003",
      "333333333",
  };
  return glyph;
}

const TGlyph& DownArrow() {
  static const TGlyph glyph{
      "333333333",
      "300000003",
      "330000033",
      "333000333",
      "333303333",
      "333333333",
  };
  return glyph;
}

// A dotted rectangle: every other pixel of its outline.
void DrawFocusRect(QPainter& painter, const QRect& rect) {
  // The (x + y) parity puts the dots on one checkerboard. For a rect from (3,3), (3,3) is drawn
  // and (4,3) is not. The second loop skips the top and bottom rows because the first loop already
  // dotted them.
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
      TControl(owner, *this, {.tabStop = true, .onClick = false}) {
  // The timer is installed before any press, because StartRepeat and CancelMode use timer_ without
  // a null check.
  UseTimer(MakeSystemTimer());
  InstallSpinAccessibility();
}

void TSpinButton::SetAccessibleHalfNames(std::string_view up, std::string_view down) {
  upName_ = ToQString(up);
  downName_ = ToQString(down);
}

// Gives up the mouse capture in case the control is destroyed while a press still holds it.
TSpinButton::~TSpinButton() { ReleaseCapture(this); }

// The timer must not be null. The old timer, if any, is destroyed here. Every expiry of the new
// one goes to Expire, so the control drives the repeat only through OnTimer.
void TSpinButton::UseTimer(std::unique_ptr<TTimer> timer) {
  timer_ = std::move(timer);
  timer_->OnTimer = [this] { Expire(); };
}

// Example with height 21: upperRows is 10, so Up covers rows 0 to 9. Down starts at row 9 with
// height 12, covering rows 9 to 20. Row 9 belongs to both halves.
QRect TSpinButton::HalfRect(TSpinHalf half) const {
  const int upperRows = height() / 2;
  if (half == TSpinHalf::Up) return {0, 0, width(), upperRows};
  return {0, upperRows - 1, width(), height() - (upperRows - 1)};
}

TSpinHalf TSpinButton::HalfAt(int row) const {
  // The >= test gives the shared row to Down: with height 21, row 9 is Down and row 8 is Up. Rows
  // above the control count as Up and rows below it as Down, which is why IsOver also checks
  // rect().
  return row >= HalfRect(TSpinHalf::Down).top() ? TSpinHalf::Down : TSpinHalf::Up;
}

bool TSpinButton::IsOver(TSpinHalf half, const QPoint& at) const { return rect().contains(at) && HalfAt(at.y()) == half; }

std::optional<TSpinHalf> TSpinButton::ShownPressed() const {
  // A held press is shown only while the pointer is over its half. Dragging off therefore hides it
  // and stops repeat clicks without ending the press.
  if (pressedHalf_ && pointerOverPressed_) return pressedHalf_;
  return std::nullopt;
}

void TSpinButton::Click(TSpinHalf half) { Fire(half == TSpinHalf::Up ? OnUpClick : OnDownClick, this); }

void TSpinButton::Press(const QPoint& at) {
  // StartRepeat runs before pressedHalf_ is set and before the capture is taken. If it throws,
  // nothing stays pressed or captured.
  const TSpinHalf half = HalfAt(at.y());
  focusMark_ = half;
  if (!hasFocus()) setFocus(Qt::MouseFocusReason);
  update();
  StartRepeat(kFirstRepeatMs);
  pressedHalf_ = half;
  pointerOverPressed_ = true;
  SetCapture(this);
}

void TSpinButton::Release(const QPoint& at) {
  // The half is read before CancelMode clears pressedHalf_. The mode is ended before Click, so the
  // handler sees the control already released. Callers only call this while a press holds.
  const TSpinHalf half = *pressedHalf_;
  CancelMode();
  if (IsOver(half, at)) Click(half);
}

void TSpinButton::Expire() {
  // The timer is restarted at the shorter interval before clicking, so the 400 ms first delay
  // becomes 100 ms. A failed restart throws before any click.
  StartRepeat(kRepeatMs);
  if (const std::optional<TSpinHalf> half = ShownPressed()) Click(*half);
}

// Without a timer the press cannot repeat: it ends, and nothing stays pressed or fires.
void TSpinButton::StartRepeat(int intervalMs) {
  if (timer_->Start(intervalMs)) return;
  // The mode is ended before the throw, so the fault leaves no half pressed and no capture held.
  CancelMode();
  throw EOutOfResources();
}

void TSpinButton::CancelMode() {
  timer_->Stop();
  ReleaseCapture(this);
  // Clears every part of the press and repaints so the half shows released.
  pressedHalf_.reset();
  pointerOverPressed_ = false;
  update();
}

void TSpinButton::mousePressEvent(QMouseEvent* event) {
  // Only the left button starts a press; the point is rounded to whole pixels.
  if (event->button() != Qt::LeftButton) return;
  Guarded([&] { Press(event->position().toPoint()); });
}

// The second press of a double-click is a press like the first.
void TSpinButton::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void TSpinButton::mouseMoveEvent(QMouseEvent* event) {
  if (!pressedHalf_) return;
  const bool over = IsOver(*pressedHalf_, event->position().toPoint());
  // The control repaints only when the over state flips. Dragging from Up into Down shows Up
  // released until the pointer returns, and the press continues meanwhile.
  if (over == pointerOverPressed_) return;
  pointerOverPressed_ = over;
  update();
}

void TSpinButton::mouseReleaseEvent(QMouseEvent* event) {
  // A release with no press held does nothing, for example after CancelMode.
  if (event->button() != Qt::LeftButton || !pressedHalf_) return;
  Release(event->position().toPoint());
}

void TSpinButton::keyPressEvent(QKeyEvent* event) {
  // Only Shift, Control and the keypad flag are allowed. Alt+Up becomes Key_unknown and goes to
  // the default branch.
  const bool plain = (event->modifiers() & ~(Qt::ShiftModifier | Qt::ControlModifier | Qt::KeypadModifier)) == 0;
  switch (plain ? event->key() : Qt::Key_unknown) {
    case Qt::Key_Up:
      focusMark_ = TSpinHalf::Up;
      update();
      Click(TSpinHalf::Up);
      return;
    case Qt::Key_Down:
      focusMark_ = TSpinHalf::Down;
      update();
      Click(TSpinHalf::Down);
      return;
    case Qt::Key_Space:
      Click(focusMark_);
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
      return;  // nothing, and the focus stays
    default:
      // Other keys go to QWidget's handler, which ignores them so the parent can take them.
      QWidget::keyPressEvent(event);
  }
}

// These repaints show or hide the dotted focus rectangle.
void TSpinButton::focusInEvent(QFocusEvent*) { update(); }
void TSpinButton::focusOutEvent(QFocusEvent*) { update(); }

void TSpinButton::paintEvent(QPaintEvent*) {
  Guarded([&] {
    QPainter painter(this);
    // The lower half is drawn last: the row both halves share shows its top edge.
    PaintHalf(painter, TSpinHalf::Up);
    PaintHalf(painter, TSpinHalf::Down);
  });
}

// Example: a half 15 wide with the 9-wide arrow puts the glyph at x 3, or x 4 when pressed. The
// focus rectangle is inset 3 pixels and moves with the same shift.
void TSpinButton::PaintHalf(QPainter& painter, TSpinHalf half) const {
  const QRect rect = HalfRect(half);
  const bool pressed = ShownPressed() == half;
  const int shift = pressed ? 1 : 0;
  qDrawWinButton(&painter, rect, palette(), pressed, &palette().brush(QPalette::Button));
  const TGlyph& glyph = half == TSpinHalf::Up ? UpArrow() : DownArrow();
  painter.drawImage(rect.left() + (rect.width() - glyph.Width()) / 2 + shift,
                    rect.top() + (rect.height() - glyph.Height()) / 2 + shift, glyph.Image());
  if (hasFocus() && focusMark_ == half) DrawFocusRect(painter, rect.adjusted(3, 3, -3, -3).translated(shift, shift));
}

}  // namespace toolkit
