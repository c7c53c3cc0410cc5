// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

class QWidget;

namespace toolkit {

// The widths of the frame that the window manager will put around `window` (left, top,
// right, bottom), asked for before the window is first shown, so that it can be placed by
// its whole frame at once. Zero where no window manager frames windows or none says how.
// The window must have been created, with its frame hints set.
QMargins FrameExtentsBeforeMapping(QWidget& window);

}  // namespace toolkit
