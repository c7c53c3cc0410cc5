// SPDX-License-Identifier: MIT
#include "toolkit/centred_box.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "toolkit/frame_extents.h"
#include "toolkit/placement.h"

namespace toolkit {

void CentredMessageBox::showEvent(QShowEvent* event) {
  // The box takes its final size here; it is not yet on the screen.
  QMessageBox::showEvent(event);
  if (event->spontaneous()) return;
  QRect over;
  if (const QWidget* parent = parentWidget(); parent != nullptr && parent->isVisible()) {
    over = parent->frameGeometry();
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    over = screen->geometry();
  } else {
    return;
  }
  const QMargins frame = FrameExtentsBeforeMapping(*this);
  setGeometry(QRect(CentredClientOrigin(over, size(), frame), size()));
}

}  // namespace toolkit
