// SPDX-License-Identifier: MIT
#include "toolkit/centre_gravity.h"

#include <QWidget>

#include <cstdint>
#include <vector>

#include "toolkit/x11_connection.h"

namespace toolkit {

namespace {

// WM_SIZE_HINTS (ICCCM 4.1.2.3): eighteen 32-bit items, the flags first and the window
// gravity last; the flag PWinGravity says that the gravity is given.
constexpr std::size_t kSizeHintsItems = 18;
constexpr std::size_t kFlagsItem = 0;
constexpr std::size_t kGravityItem = 17;
constexpr std::uint32_t kWindowGravityGiven = 1u << 9;

// Replaces the gravity of the window's size hints and keeps everything else in them.
void SetCentreGravity(const X11Connection& x11, xcb_window_t window) {
  std::vector<std::uint32_t> hints = x11.Property(window, XCB_ATOM_WM_NORMAL_HINTS).value_or(std::vector<std::uint32_t>{});
  hints.resize(kSizeHintsItems, 0);
  hints[kFlagsItem] |= kWindowGravityGiven;
  hints[kGravityItem] = XCB_GRAVITY_CENTER;
  xcb_change_property(x11.connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
                      32, static_cast<std::uint32_t>(hints.size()), hints.data());
}

}  // namespace

CentreGravityHold::CentreGravityHold(QWidget& window) : window_(window) {
  const X11Connection x11;
  if (!x11) return;
  xcb_grab_server(x11.connection);
  held_ = true;
}

CentreGravityHold::~CentreGravityHold() {
  if (!held_) return;
  const X11Connection x11;
  if (!x11) return;
  SetCentreGravity(x11, static_cast<xcb_window_t>(window_.winId()));
  xcb_ungrab_server(x11.connection);
  xcb_flush(x11.connection);
}

}  // namespace toolkit
