// SPDX-License-Identifier: MIT
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace toolkit {

// The window system's own X connection, while the program runs on X11; empty (false) on
// any other window system.
struct X11Connection {
  X11Connection();
  explicit operator bool() const { return connection != nullptr; }

  xcb_atom_t Atom(const char* name) const;
  xcb_window_t Root() const;
  // The 32-bit items of a window's property, if it has one of that name.
  std::optional<std::vector<std::uint32_t>> Property(xcb_window_t window, xcb_atom_t name) const;

  xcb_connection_t* connection = nullptr;
};

}  // namespace toolkit
