// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

#include <xcb/xcb.h>

// A virtual X display of the benchmark's own (black root, no reset between clients), and a
// connection that watches the windows mapped on it and reads their pixels.
class XObserver {
 public:
  XObserver();
  ~XObserver();
  XObserver(const XObserver&) = delete;
  XObserver& operator=(const XObserver&) = delete;

  const std::string& DisplayName() const { return display_; }

  // The next top-level window mapped on the display, or XCB_WINDOW_NONE after `timeout`.
  xcb_window_t WaitForMappedWindow(std::chrono::milliseconds timeout);
  // Whether the pixel at (x, y) of `window` has been painted (it is no longer the root's black).
  bool IsPainted(xcb_window_t window, int x, int y);
  // Asks `window` to close, as a window manager does.
  void Close(xcb_window_t window);

 private:
  xcb_atom_t Atom(const char* name);

  pid_t server_ = -1;
  std::string display_;
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t root_ = XCB_WINDOW_NONE;
};
