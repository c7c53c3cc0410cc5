// SPDX-License-Identifier: MIT
#include "toolkit/window_menu.h"

#include <QWidget>

#include <array>
#include <cstdint>

#include "toolkit/x11_connection.h"

namespace toolkit {

namespace {

// The window manager hints that Motif-compatible window managers (and all the common
// ones) read from _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHintFunctions = 1u << 0;
constexpr std::uint32_t kHintDecorations = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionMinimize = 1u << 3;
constexpr std::uint32_t kFunctionClose = 1u << 5;
constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;
constexpr std::uint32_t kDecorationMenu = 1u << 4;

}  // namespace

void RestrictWindowMenu(QWidget& window) {
  const X11Connection x11;
  if (!x11) return;
  const xcb_atom_t hintsAtom = x11.Atom("_MOTIF_WM_HINTS");
  if (hintsAtom == XCB_ATOM_NONE) return;
  // Minimising stays among the functions: the dialog stands for the program on the task
  // bar, and the program must be minimisable from there and by the window manager's keys.
  // The decorations name no minimise or maximise button and no resize handles.
  const std::array<std::uint32_t, 5> hints{kHintFunctions | kHintDecorations,
                                           kFunctionMove | kFunctionMinimize | kFunctionClose,
                                           kDecorationBorder | kDecorationTitle | kDecorationMenu, 0, 0};
  xcb_change_property(x11.connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), hintsAtom,
                      hintsAtom, 32, static_cast<std::uint32_t>(hints.size()), hints.data());
  xcb_flush(x11.connection);
}

}  // namespace toolkit
