// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace toolkit {

// The widths of the frame that the window manager will put around `window` (left, top,
// right, bottom), asked for before the window is first shown, so that it can be placed by
// its whole frame at once. None where no window manager runs, where it does not say that
// it answers the request (_NET_REQUEST_FRAME_EXTENTS), or where its answer does not come
// in time. The window must have been created, with its frame hints set.
std::optional<QMargins> FrameExtentsBeforeMapping(QWidget& window);

}  // namespace toolkit
