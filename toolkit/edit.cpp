// SPDX-License-Identifier: MIT
#include "toolkit/edit.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>

#include "toolkit/form.h"
#include "toolkit/handler_entry.h"
#include "toolkit/text.h"

namespace toolkit {

namespace {

// The edit box's height is its font's text height plus this.
constexpr int kBorderAndMargins = 8;

// Mouse clicks, window activation and popups are left out, so clicking into the box keeps the
// caret where it was clicked.
bool ComesFromKeyboardOrProgram(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason ||
         reason == Qt::OtherFocusReason;
}

}  // namespace

// textChanged is emitted by setText as well as by typing; loaded_ holds OnChange back until the
// form's Loaded, so the text set while the form is built fires nothing.
TEdit::TEdit(TForm& owner) : QLineEdit(&owner), TControl(owner, *this, {.tabStop = true, .onClick = true}) {
  setFrame(true);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (loaded_) Fire(OnChange, this);
  });
}

std::string TEdit::Text() const { return FromQString(text()); }

// Equal text returns before setText, so no textChanged and no OnChange follow.
void TEdit::SetText(std::string_view newText) {
  if (Text() == newText) return;
  setText(ToQString(newText));
}

// Width and position stay; only the height follows the font, e.g. a text height of 16 gives 24.
void TEdit::AutoSize() {
  TBounds bounds = Bounds();
  bounds.height = QFontMetrics(font()).height() + kBorderAndMargins;
  MoveTo(bounds);
}

void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (ComesFromKeyboardOrProgram(event->reason())) DoEnter();
}

// Up and Down are passed on as Left and Right with the same modifiers, so Shift+Up extends the
// selection backward; the copy carries no text, so nothing is typed, and its acceptance is handed
// back so unused keys still reach the parent.
void TEdit::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key != Qt::Key_Up && key != Qt::Key_Down) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QKeyEvent along(event->type(), key == Qt::Key_Up ? Qt::Key_Left : Qt::Key_Right, event->modifiers(),
                  event->nativeScanCode(), event->nativeVirtualKey(), event->nativeModifiers(), QString(),
                  event->isAutoRepeat(), static_cast<quint16>(event->count()));
  QLineEdit::keyPressEvent(&along);
  event->setAccepted(along.isAccepted());
}

}  // namespace toolkit
