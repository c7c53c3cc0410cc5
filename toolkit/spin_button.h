#pragma once

#include <QRect>
#include <QWidget>

#include <optional>

#include "toolkit/capture.h"
#include "toolkit/control.h"
#include "toolkit/glyph.h"
#include "toolkit/notify_event.h"

namespace toolkit {

enum class TSpinHalf { Up, Down };

// Two small push buttons stacked in one control: the upper half takes the top half of the
// rows (rounded down), the lower half the rest and the upper half's last row, which thus
// belongs to both and, for the mouse, to the lower half. Each bears its glyph centred,
// moved one pixel right and down while it is pressed. The half holding the focus mark
// shows a dotted rectangle while the control has the keyboard focus.
class TSpinButton : public QWidget, public TControl, private TCaptureHolder {
 public:
  explicit TSpinButton(TForm& owner);

  void SetUpGlyph(const TGlyph& glyph);
  void SetDownGlyph(const TGlyph& glyph);

  TNotifyEvent OnUpClick;
  TNotifyEvent OnDownClick;

  QRect HalfRect(TSpinHalf half) const;
  TSpinHalf HalfAt(int row) const;
  TSpinHalf FocusMark() const { return focusMark_; }
  // The half shown pressed, if any.
  std::optional<TSpinHalf> ShownPressed() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void CancelMode() override;
  void PaintHalf(class QPainter& painter, TSpinHalf half) const;
  const TGlyph& GlyphOf(TSpinHalf half) const { return half == TSpinHalf::Up ? upGlyph_ : downGlyph_; }

  TGlyph upGlyph_;
  TGlyph downGlyph_;
  TSpinHalf focusMark_ = TSpinHalf::Up;
  std::optional<TSpinHalf> pressedHalf_;  // the half that holds the mouse
  bool pointerOverPressed_ = false;
};

}  // namespace toolkit
