// SPDX-License-Identifier: MIT
#include "toolkit/application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "fault/fault_text.h"
#include "toolkit/capture.h"
#include "toolkit/display_unavailable.h"
#include "toolkit/form.h"
#include "toolkit/handler_entry.h"
#include "toolkit/program_title.h"
#include "toolkit/shutdown_signals.h"
#include "toolkit/startup_failure.h"

namespace toolkit {

TApplication* Application = nullptr;

namespace {

// The longest caption a fault box reads back from the program's window.
constexpr int kMaxCaptionLength = 255;

// Dispatches every event of the window system; a fault that escapes a control's own
// handling is caught here, the last place before the system's loop.
class GuardedApplication final : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& fault) {
      ReportFault(fault);
      return true;
    }
  }
};

// While the window system is being reached, a failure of it is fatal; report it as the
// start-up failure it is, instead of aborting.
const void* connectingSite = nullptr;

void OnStartUpMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return;
  }
  // The application object is only half made: no box can be shown.
  WriteStartUpFailure(EDisplayUnavailable(), connectingSite);
  _exit(1);
}

// Once the loop runs, the window system may still end the process itself when the
// session ends and its display goes away; that, too, is a normal end.
bool loopRunning = false;
void EndWithSessionIfLoopRunning() {
  if (!loopRunning) return;
  std::fflush(nullptr);
  _exit(0);
}

}  // namespace

TApplication::TApplication(int argc, char** argv) : argc_(argc > 0 ? 1 : 0), argv_{argc > 0 ? argv[0] : nullptr, nullptr} {
  // The dialog applies its own density scaling (by the screen's text metrics); the window
  // system must not scale it a second time.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  connectingSite = CallSite();
  const QtMessageHandler previous = qInstallMessageHandler(OnStartUpMessage);
  application_ = std::make_unique<GuardedApplication>(argc_, argv_.data());
  qInstallMessageHandler(previous);

  title_ = DeriveProgramTitle(RunningProgramPath(), QChar('/'));
  QCoreApplication::setApplicationName(title_);
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) {
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
  }
  Application = this;
  SetFaultReporter([this](const std::exception& fault) { ShowException(fault); });
  shutdownSignals_ = std::make_unique<ShutdownSignals>([this] {
    if (mainForm_ != nullptr) mainForm_->Close();
  });
  std::atexit(EndWithSessionIfLoopRunning);
}

TApplication::~TApplication() {
  DestroyForms();
  shutdownSignals_.reset();
  SetFaultReporter(nullptr);
  Application = nullptr;
  application_.reset();
}

void TApplication::SetIcon(const QIcon& icon) { QApplication::setWindowIcon(icon); }

void TApplication::AddForm(std::unique_ptr<TForm> form) {
  if (mainForm_ == nullptr) {
    mainForm_ = form.get();
    // Closing the main window ends the program: the end is posted, so that what is already
    // waiting in the queue is handled first.
    mainForm_->OnClose = [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); };
  }
  forms_.push_back(std::move(form));
}

int TApplication::Run() {
  constexpr int kExitCode = 0;
  if (mainForm_ == nullptr) return kExitCode;
  mainForm_->ShowCentred();
  loopRunning = true;
  QApplication::exec();
  loopRunning = false;
  DestroyForms();
  return kExitCode;
}

void TApplication::DestroyForms() {
  for (const auto& form : forms_) form->hide();
  mainForm_ = nullptr;
  forms_.clear();
}

void TApplication::ShowException(const std::exception& fault) {
  CancelCapture();
  const QPointer<QWidget> active = QApplication::activeWindow();
  const QPointer<QWidget> focus = QApplication::focusWidget();
  QMessageBox box(QMessageBox::Critical, title_.left(kMaxCaptionLength),
                  QString::fromStdString(fault::WithFullStop(FaultMessage(fault))), QMessageBox::Ok, mainForm_);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (active) active->activateWindow();
  if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace toolkit
