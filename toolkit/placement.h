// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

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

}  // namespace toolkit
