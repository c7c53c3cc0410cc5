// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace toolkit {

// The window-system platform the program asks for, or an empty text to leave the choice to
// the window system. What the user set (QT_QPA_PLATFORM) always stands. Otherwise X11 is
// preferred whenever an X display can be reached, also in a Wayland session (through its
// X server): there the dialog can place itself and its frame follows its hints. With no X
// display, a Wayland session runs the dialog as a Wayland client.
std::string_view ChoosePlatform(std::string_view requested, bool xDisplayReachable, bool waylandSession);

// The same choice for this process's environment.
std::string_view PreferredPlatform();

}  // namespace toolkit
