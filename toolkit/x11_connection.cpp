// SPDX-License-Identifier: MIT
#include "toolkit/x11_connection.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>

namespace toolkit {

X11Connection::X11Connection() {
  // The connection stays null off xcb or without the native interface. The object then tests
  // false, and users such as RestrictWindowMenu return before calling Atom.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  connection = x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t X11Connection::Atom(const char* name) const {
  // Passing 0 as only_if_exists creates the atom if it is absent. The reply must be freed with
  // free. A failed request gives XCB_ATOM_NONE.
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

xcb_window_t X11Connection::Root() const {
  // This is the root window of the first screen in the setup.
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  return screen != nullptr ? screen->root : xcb_window_t{XCB_WINDOW_NONE};
}

std::optional<std::vector<std::uint32_t>> X11Connection::Property(xcb_window_t window, xcb_atom_t name) const {
  // The read length is counted in 32-bit units, so at most 1024 items are read. A missing property
  // or one not in format 32 gives nullopt. The value length is in bytes, hence the division by 4.
  constexpr std::uint32_t kLongestRead = 1024;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, kLongestRead), nullptr);
  if (reply == nullptr) return std::nullopt;
  std::optional<std::vector<std::uint32_t>> items;
  if (reply->type != XCB_ATOM_NONE && reply->format == 32) {
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    items.emplace(data, data + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return items;
}

}  // namespace toolkit
