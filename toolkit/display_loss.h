// SPDX-License-Identifier: MIT
#pragma once

namespace toolkit {

// Whether the program's display has gone away, as at the end of the user's session: the
// X connection is broken, or the Wayland compositor no longer takes connections.
bool DisplayConnectionLost();

}  // namespace toolkit
