// SPDX-License-Identifier: MIT
#include "toolkit/platform_choice.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace toolkit {

namespace {

// An unset variable reads as empty, so unset and set-but-empty are treated alike by every caller.
std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// A set DISPLAY alone does not prove a server answers, so a connection is tried; xcb_connect
// returns a connection object even on failure, which is why it is disconnected either way.
bool XDisplayReachable() {
  if (Environment("DISPLAY").empty()) return false;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool reachable = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return reachable;
}

bool WaylandSession() { return !Environment("WAYLAND_DISPLAY").empty() || Environment("XDG_SESSION_TYPE") == "wayland"; }

}  // namespace

// A non-empty request yields an empty answer, leaving the user's QT_QPA_PLATFORM to the window
// system.
std::string_view ChoosePlatform(std::string_view requested, bool xDisplayReachable, bool waylandSession) {
  if (!requested.empty()) return {};
  if (xDisplayReachable) return "xcb";
  if (waylandSession) return "wayland";
  return {};
}

// The request is checked first so that no X connection is tried when the user has set a platform.
std::string_view PreferredPlatform() {
  const std::string_view requested = Environment("QT_QPA_PLATFORM");
  if (!requested.empty()) return {};
  return ChoosePlatform(requested, XDisplayReachable(), WaylandSession());
}

}  // namespace toolkit
