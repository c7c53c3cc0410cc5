// SPDX-License-Identifier: MIT
#include "toolkit/form.h"

#include <QApplication>
#include <QFontMetrics>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>
#include <optional>

#include "toolkit/centre_gravity.h"
#include "toolkit/control.h"
#include "toolkit/density_scaling.h"
#include "toolkit/frame_extents.h"
#include "toolkit/placement.h"
#include "toolkit/window_menu.h"

namespace toolkit {

TForm::TForm() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setAutoFillBackground(true);
}

TForm::~TForm() = default;

void TForm::SetCaption(std::string_view caption) {
  setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void TForm::SetClientSize(int width, int height) {
  clientSize_ = {width, height};
  setFixedSize(clientSize_);
}

void TForm::SetFont(const TFont& font) {
  font_ = font;
  ApplyFont(*this, font, font.height);
}

void TForm::InsertControl(TControl& control) { controls_.push_back(&control); }

int TForm::ScreenDensity() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? qRound(screen->logicalDotsPerInch()) : kDesignDensity;
}

void TForm::Loaded() {
  const int density = ScreenDensity();
  ApplyFont(*this, font_, FontHeightAt(font_.height, density));
  // The height of the text "0" is the font's text height (ascent and descent in whole
  // pixels), the same measure that edit boxes and labels size themselves by.
  const TextHeightScaling scaling(QFontMetrics(font()).height());
  // Own fonts follow the density even where the text height needs no scaling.
  for (TControl* control : controls_) control->ScaleBy(scaling, density);
  clientSize_ = {scaling.Scale(clientSize_.width()), scaling.Scale(clientSize_.height())};
  for (TControl* control : controls_) control->AutoSize();
  setFixedSize(clientSize_);
  ApplyTabOrder();
  for (TControl* control : controls_) control->Loaded();
}

std::vector<TControl*> TForm::TabOrdered() const {
  std::vector<TControl*> ordered;
  std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(ordered),
               [](const TControl* control) { return control->TabOrder() >= 0; });
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
  return ordered;
}

void TForm::ApplyTabOrder() {
  const std::vector<TControl*> ordered = TabOrdered();
  for (std::size_t i = 1; i < ordered.size(); ++i)
    QWidget::setTabOrder(&ordered[i - 1]->Widget(), &ordered[i]->Widget());
}

void TForm::SelectNext(const TControl& from, bool forward) {
  const std::vector<TControl*> ordered = TabOrdered();
  const auto at = std::find(ordered.begin(), ordered.end(), &from);
  if (at == ordered.end()) return;
  const std::size_t count = ordered.size();
  std::size_t index = static_cast<std::size_t>(at - ordered.begin());
  for (std::size_t step = 1; step < count; ++step) {
    index = forward ? (index + 1) % count : (index + count - 1) % count;
    QWidget& candidate = ordered[index]->Widget();
    if (candidate.isEnabled() && candidate.isVisible() && ordered[index]->TabStop()) {
      candidate.setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

void TForm::ShowCentred() {
  winId();  // the window exists before it is shown, so its frame can be set up
  RestrictWindowMenu(*this);
  const bool centreGravity = CentreWithFrame(FrameExtentsBeforeMapping(*this));
  {
    // Set after Qt's own hints, as Qt maps the window.
    std::optional<CentreGravityHold> hold;
    if (centreGravity) hold.emplace(*this);
    show();
  }
  shown_ = true;
  activateWindow();
  raise();
}

bool TForm::CentreWithFrame(const std::optional<QMargins>& frame) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return false;
  // The client area's own position: the window manager puts the frame around it, or
  // centres the frame on it, as it maps the window, and nothing moves once it is shown.
  const CentredPlacement placement = PlaceCentred(screen->geometry(), size(), frame);
  setGeometry(QRect(placement.clientOrigin, size()));
  return placement.centreGravity;
}

void TForm::FocusFirstControl() {
  for (TControl* control : TabOrdered()) {
    QWidget& widget = control->Widget();
    if (widget.isEnabled() && control->TabStop()) {
      widget.setFocus(Qt::TabFocusReason);
      control->DoEnter();
      return;
    }
  }
}

void TForm::Close() { close(); }

void TForm::closeEvent(QCloseEvent* event) {
  event->accept();
  if (OnClose) OnClose();
}

bool TForm::event(QEvent* event) {
  // The first activation gives the focus to the first control of the tab order.
  if (event->type() == QEvent::WindowActivate && shown_ && !activated_) {
    activated_ = true;
    FocusFirstControl();
  }
  return QWidget::event(event);
}

void TForm::keyPressEvent(QKeyEvent* event) {
  // Alt+F4 closes the window even where no window manager provides it.
  if (event->key() == Qt::Key_F4 && event->modifiers() == Qt::AltModifier) {
    Close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace toolkit
