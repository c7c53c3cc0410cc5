// SPDX-License-Identifier: MIT
#include "toolkit/label.h"

#include <QFontMetrics>

#include "toolkit/form.h"
#include "toolkit/text.h"

namespace toolkit {

TLabel::TLabel(TForm& owner) : QLabel(&owner), TControl(owner, *this, {.tabStop = false, .onClick = false}) {
  // Plain text, so a caption is never read as markup; right alignment matches AutoSize, which
  // keeps the right edge.
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignRight | Qt::AlignTop);
  setMargin(0);
  setIndent(0);
}

void TLabel::SetCaption(std::string_view caption) { setText(ToQString(caption)); }

void TLabel::SetFocusControl(TControl& control) { setBuddy(&control.Widget()); }

// Keeps the right edge fixed: with bounds at left 10 and width 50 (right edge 60) and a text 30
// pixels wide, the label becomes left 30, width 30, with the height of one line in its current
// font.
void TLabel::AutoSize() {
  const QFontMetrics metrics(font());
  const int width = metrics.horizontalAdvance(text());
  const TBounds& bounds = Bounds();
  MoveTo({bounds.Right() - width, bounds.top, width, metrics.height()});
}

}  // namespace toolkit
