// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

namespace toolkit {

// Where a window of `windowSize` starts so that it stands centred in `screenSize` (one
// axis): the integer half of the difference, never negative.
constexpr int CentredOrigin(int screenSize, int windowSize) {
  const int origin = (screenSize - windowSize) / 2;
  return origin < 0 ? 0 : origin;
}

// Where the client area of `client` goes so that, with a frame of `frame` around it, the
// whole window stands centred in `area`: the frame's own origin, centred and never before
// the area's origin, plus the frame's left and top widths.
inline QPoint CentredClientOrigin(const QRect& area, const QSize& client, const QMargins& frame) {
  const QSize outer = client.grownBy(frame);
  return {area.left() + CentredOrigin(area.width(), outer.width()) + frame.left(),
          area.top() + CentredOrigin(area.height(), outer.height()) + frame.top()};
}

// How a window is placed so that it stands centred in `area` with its frame, whether or
// not the window manager has told the frame's widths beforehand (`frame`):
// - told: the client area goes where the centred frame puts it, and the window manager
//   keeps it there (StaticGravity, Qt's own for a window placed by its client area);
//   exact, wherever the frame's widths are right.
// - not told (no answer, or none in time): the client area is centred itself, and the
//   window manager is asked (CenterGravity, centre_gravity.h) to put the frame's centre
//   on the client area's centre, whatever the frame's size; within a pixel, the rounding
//   of the halves.
struct CentredPlacement {
  QPoint clientOrigin;
  bool centreGravity;
};

inline CentredPlacement PlaceCentred(const QRect& area, const QSize& client, const std::optional<QMargins>& frame) {
  if (frame) return {CentredClientOrigin(area, client, *frame), false};
  return {CentredClientOrigin(area, client, QMargins()), true};
}

}  // namespace toolkit
