// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace toolkit {

// Maps a window with a window gravity of CenterGravity in its WM_NORMAL_HINTS (ICCCM
// 4.1.2.3): the window manager then puts the centre of the frame, whatever its size, on
// the centre of the client area as placed, so that a window whose client area is centred
// stands centred with its frame too, where the frame's widths were not told beforehand
// (placement.h).
//
// Qt writes the size hints again just before it maps a window, with a gravity of its own
// (StaticGravity for a window placed by its client area). So while a hold lasts, the X
// server handles only this program's requests: the window manager is told of the map at
// once but reads the hints only once the hold ends, and the hold sets CenterGravity just
// before it ends. Make it just before Qt maps the window (around show(), or at the end of
// the show event) and end it as soon as show() returns; ask nothing of the window manager
// meanwhile, since it cannot answer. On a window system other than X11 it does nothing.
class CentreGravityHold {
 public:
  explicit CentreGravityHold(QWidget& window);
  ~CentreGravityHold();
  CentreGravityHold(const CentreGravityHold&) = delete;
  CentreGravityHold& operator=(const CentreGravityHold&) = delete;

 private:
  QWidget& window_;
  bool held_ = false;
};

}  // namespace toolkit
