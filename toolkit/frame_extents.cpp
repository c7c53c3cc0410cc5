// SPDX-License-Identifier: MIT
#include "toolkit/frame_extents.h"

#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdint>

#include "toolkit/x11_connection.h"

namespace toolkit {

namespace {

// How long the window manager is given to answer; generous for a loaded machine, and
// spent only where a window manager has said that it answers.
constexpr int kAnswerTimeoutMs = 3000;
constexpr int kPollIntervalMs = 2;

// A window manager that runs (its check window names itself) and says it answers frame
// extent requests.
bool WindowManagerAnswersExtentRequests(const X11Connection& x11, xcb_atom_t request) {
  const auto check = x11.Property(x11.Root(), x11.Atom("_NET_SUPPORTING_WM_CHECK"));
  if (!check || check->empty()) return false;
  const auto alive = x11.Property((*check)[0], x11.Atom("_NET_SUPPORTING_WM_CHECK"));
  if (!alive || alive->empty() || (*alive)[0] != (*check)[0]) return false;
  const auto supported = x11.Property(x11.Root(), x11.Atom("_NET_SUPPORTED"));
  return supported && std::find(supported->begin(), supported->end(), request) != supported->end();
}

void SendExtentRequest(const X11Connection& x11, xcb_window_t window, xcb_atom_t request) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = request;
  xcb_send_event(x11.connection, 0, x11.Root(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(x11.connection);
}

}  // namespace

std::optional<QMargins> FrameExtentsBeforeMapping(QWidget& window) {
  const X11Connection x11;
  if (!x11) return std::nullopt;
  const xcb_atom_t request = x11.Atom("_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extentsAtom = x11.Atom("_NET_FRAME_EXTENTS");
  if (request == XCB_ATOM_NONE || extentsAtom == XCB_ATOM_NONE) return std::nullopt;
  if (!WindowManagerAnswersExtentRequests(x11, request)) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());
  SendExtentRequest(x11, id, request);
  // The answer is a property of the window; the connection's events belong to the window
  // system's own reader, so the property is read until it appears.
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < kAnswerTimeoutMs) {
    const auto extents = x11.Property(id, extentsAtom);
    if (extents && extents->size() == 4)
      return QMargins(static_cast<int>((*extents)[0]), static_cast<int>((*extents)[2]),
                      static_cast<int>((*extents)[1]), static_cast<int>((*extents)[3]));
    QThread::msleep(kPollIntervalMs);
  }
  return std::nullopt;
}

}  // namespace toolkit
