// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QWidget>

#include <memory>
#include <optional>
#include <string_view>

#include "toolkit/capture.h"
#include "toolkit/control.h"
#include "toolkit/notify_event.h"
#include "toolkit/timer.h"

namespace toolkit {

enum class TSpinHalf { Up, Down };

// Two small push buttons stacked in one control: the upper half takes the top half of the
// rows (rounded down), the lower half the rest and the upper half's last row, which thus
// belongs to both and, for the mouse, to the lower half. Each bears its black arrow,
// pointing away from the other half, centred, moved one pixel right and down while it is
// pressed. The half holding the focus mark shows a dotted rectangle while the control has
// the keyboard focus.
//
// A left press on a half shows it pressed and keeps the mouse for it; the release over the
// half fires its event. While the press is held the half fires 400 ms after the press and
// every 100 ms after that, whenever it is shown pressed (the pointer over it); with no
// timer left for that, at the press or at a repeat, the press ends as the fault
// EOutOfResources. Up and Down move the focus mark to their half and fire it; space fires
// the half with the mark.
class TSpinButton : public QWidget, public TControl, private TCaptureHolder {
 public:
  static constexpr int kFirstRepeatMs = 400;
  static constexpr int kRepeatMs = 100;

  explicit TSpinButton(TForm& owner);
  ~TSpinButton() override;

  // The repeat timer; the system's unless another is given (as tests do).
  void UseTimer(std::unique_ptr<TTimer> timer);

  TNotifyEvent OnUpClick;
  TNotifyEvent OnDownClick;

  // The names a screen reader gives the two halves.
  void SetAccessibleHalfNames(std::string_view up, std::string_view down);
  QString AccessibleHalfName(TSpinHalf half) const { return half == TSpinHalf::Up ? upName_ : downName_; }

  QRect HalfRect(TSpinHalf half) const;
  TSpinHalf HalfAt(int row) const;
  TSpinHalf FocusMark() const { return focusMark_; }
  // The half shown pressed, if any.
  std::optional<TSpinHalf> ShownPressed() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  friend class SpinHalfAccessible;
  void Press(const QPoint& at);
  void Release(const QPoint& at);
  void Expire();
  void StartRepeat(int intervalMs);
  void CancelMode() override;
  void Click(TSpinHalf half);
  bool IsOver(TSpinHalf half, const QPoint& at) const;
  void PaintHalf(class QPainter& painter, TSpinHalf half) const;

  QString upName_;
  QString downName_;
  std::unique_ptr<TTimer> timer_;
  TSpinHalf focusMark_ = TSpinHalf::Up;
  std::optional<TSpinHalf> pressedHalf_;  // the half that holds the mouse
  bool pointerOverPressed_ = false;
};

}  // namespace toolkit
