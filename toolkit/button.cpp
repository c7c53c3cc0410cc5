// SPDX-License-Identifier: MIT
#include "toolkit/button.h"

#include <QKeyEvent>

#include "toolkit/form.h"
#include "toolkit/handler_entry.h"
#include "toolkit/text.h"

namespace toolkit {

TButton::TButton(TForm& owner)
    : QPushButton(&owner), TControl(owner, *this, {.tabStop = true, .onClick = true}), owner_(owner) {
  // Neither default nor auto-default, so Enter clicks only the button that has the keyboard focus,
  // through keyPressEvent below.
  setAutoDefault(false);
  setDefault(false);
  // Fire skips an empty OnClick, so a button without a handler can be clicked harmlessly.
  connect(this, &QPushButton::clicked, this, [this] { Fire(OnClick, this); });
}

void TButton::SetCaption(std::string_view caption) { setText(ToQString(caption)); }

// Return or Enter clicks only with no Shift, Ctrl or Alt held, and with one held the key is
// swallowed; the arrow keys step the focus through the owner's tab order, wrapping around at
// either end; every other key, Space included, keeps Qt's handling.
void TButton::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (held == Qt::NoModifier) click();
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
      owner_.SelectNext(*this, true);
      return;
    case Qt::Key_Left:
    case Qt::Key_Up:
      owner_.SelectNext(*this, false);
      return;
    default:
      QPushButton::keyPressEvent(event);
  }
}

}  // namespace toolkit
