// SPDX-License-Identifier: MIT
#include "toolkit/display_loss.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "toolkit/x11_connection.h"

namespace toolkit {

namespace {

// The compositor's socket, as a Wayland client finds it.
std::string WaylandSocketPath() {
  // An unset or empty name falls back to "wayland-0"; an absolute name is the path itself, and a
  // relative one without XDG_RUNTIME_DIR gives an empty path.
  const char* name = std::getenv("WAYLAND_DISPLAY");
  const std::string display = name != nullptr && *name != '\0' ? name : "wayland-0";
  if (display.front() == '/') return display;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime != nullptr ? std::string(runtime) + "/" + display : std::string();
}

// When the path is unknown, too long, or no socket can be made, this answers false, since nothing
// shows that the compositor is gone; a refused or failed connect counts as gone.
bool CompositorGone() {
  const std::string path = WaylandSocketPath();
  sockaddr_un address{};
  if (path.empty() || path.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  // The size check above leaves room for the terminating null copied here.
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (probe < 0) return false;
  const bool gone = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0;
  close(probe);
  return gone;
}

}  // namespace

// A usable X connection decides alone, by its error state; the Wayland probe runs only when there
// is none and the platform is Wayland; anything else counts as not lost.
bool DisplayConnectionLost() {
  if (const X11Connection x11; x11) return xcb_connection_has_error(x11.connection) != 0;
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return CompositorGone();
  return false;
}

}  // namespace toolkit
