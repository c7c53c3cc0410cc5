// SPDX-License-Identifier: MIT
#include "toolkit/centred_box.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "toolkit/frame_extents.h"
#include "toolkit/placement.h"

namespace toolkit {

void CentredMessageBox::setVisible(bool visible) {
  QMessageBox::setVisible(visible);
  hold_.reset();  // mapped now, with its hints complete
}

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
  const CentredPlacement placement = PlaceCentred(over, size(), FrameExtentsBeforeMapping(*this));
  setGeometry(QRect(placement.clientOrigin, size()));
  // Qt maps the box as soon as this event returns.
  if (placement.centreGravity) hold_.emplace(*this);
}

}  // namespace toolkit
