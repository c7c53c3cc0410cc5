// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace toolkit {

// Tells the window manager that `window` may only be moved and closed: no resizing,
// minimising or maximising from its frame or window menu, no resize handles. The window
// must have been created; on a window system without such hints this does nothing.
void RestrictWindowMenu(QWidget& window);

}  // namespace toolkit
