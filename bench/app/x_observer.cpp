// SPDX-License-Identifier: MIT
#include "x_observer.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

// Xvfb is started with -displayfd, so the server picks a free display number and writes it, ending
// in a newline, to the pipe. The parent reads that number, connects, and selects
// SubstructureNotify on the root, so map events for top-level windows arrive on this connection.
XObserver::XObserver() {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw std::runtime_error("pipe");
  server_ = fork();
  if (server_ == 0) {
    // Each side closes the pipe end it does not use. Because the parent has dropped its write end,
    // read returns end-of-file if the server dies without writing.
    close(pipe_ends[0]);
    const std::string fd = std::to_string(pipe_ends[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-br", "-noreset", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipe_ends[1]);
  std::string number;
  char c = 0;
  while (read(pipe_ends[0], &c, 1) == 1 && c != '\n') number.push_back(c);
  close(pipe_ends[0]);
  // An empty number means the server exited, or exec failed, before writing a display.
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  display_ = ":" + number;
  connection_ = xcb_connect(display_.c_str(), nullptr);
  if (xcb_connection_has_error(connection_) != 0) throw std::runtime_error("cannot connect to " + display_);
  root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection_);
}

// The connection is closed first, then the server is stopped with SIGTERM and reaped.
XObserver::~XObserver() {
  if (connection_ != nullptr) xcb_disconnect(connection_);
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
  }
}

xcb_window_t XObserver::WaitForMappedWindow(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < deadline) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
      // The top bit of response_type marks events delivered by SendEvent; masking it off lets
      // those map events count too.
      const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
      const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : xcb_window_t{XCB_WINDOW_NONE};
      // Every polled event is heap-allocated and is freed here, whether or not it is a map.
      std::free(event);
      if (mapped) return window;
    }
    pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
    // Waits at most 5 ms for data on the connection's socket, so the deadline is checked at least
    // that often.
    poll(&descriptor, 1, 5);
  }
  return XCB_WINDOW_NONE;
}

// Fetches a single 1x1 Z-pixmap pixel. A failed request counts as unpainted, and so do three zero
// bytes, which are the root's black.
bool XObserver::IsPainted(xcb_window_t window, int x, int y) {
  xcb_get_image_reply_t* reply = xcb_get_image_reply(
      connection_,
      xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(x),
                    static_cast<std::int16_t>(y), 1, 1, ~0u),
      nullptr);
  if (reply == nullptr) return false;
  const std::uint8_t* data = xcb_get_image_data(reply);
  const bool painted = xcb_get_image_data_length(reply) >= 3 && (data[0] | data[1] | data[2]) != 0;
  std::free(reply);
  return painted;
}

// Interns the atom, creating it if it does not exist (only_if_exists is 0); returns XCB_ATOM_NONE
// when there is no reply.
xcb_atom_t XObserver::Atom(const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

void XObserver::Close(xcb_window_t window) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = Atom("WM_PROTOCOLS");
  message.data.data32[0] = Atom("WM_DELETE_WINDOW");
  // With an empty event mask, the event goes to the client that created the window, just as a
  // window manager's close request does.
  xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
  xcb_flush(connection_);
}
