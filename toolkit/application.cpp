// SPDX-License-Identifier: MIT
#include "toolkit/application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "fault/fault_text.h"
#include "toolkit/capture.h"
#include "toolkit/centred_box.h"
#include "toolkit/display_loss.h"
#include "toolkit/display_unavailable.h"
#include "toolkit/form.h"
#include "toolkit/handler_entry.h"
#include "toolkit/interrupt.h"
#include "toolkit/platform_choice.h"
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

// While the loop runs, the display can go away with the end of the user's session. The
// window system then reports the broken connection and ends the process with a failure
// status; for the program that is a normal end, so it ends there with 0. Every other exit,
// whatever its status, is left as it was asked for.
QtMessageHandler messageHandlerBeforeLoop = nullptr;
std::atomic<bool> endingWithSession{false};

// The window system can see the loss on its own reading thread as well as on the GUI
// thread, one after the other: only the GUI thread ends the process, once, so the exit
// handlers run once; a reading thread hands the end over and waits for it, never going on
// to its own exit, also when the GUI thread's end has already begun.
void EndWithSession() {
  if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
    if (!endingWithSession.exchange(true)) std::exit(0);
    return;
  }
  QMetaObject::invokeMethod(QCoreApplication::instance(), [] { EndWithSession(); }, Qt::QueuedConnection);
  for (;;) pause();
}

void OnLoopMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg && (endingWithSession || DisplayConnectionLost())) EndWithSession();
  messageHandlerBeforeLoop(type, context, message);
}

// Asks for the platform of the program's choice, unless the user chose one.
std::vector<char*> WithPlatformArgument(char* programName) {
  static char option[] = "-platform";
  static std::string platform;
  platform = std::string(PreferredPlatform());
  if (platform.empty()) return {programName, nullptr};
  return {programName, option, platform.data(), nullptr};
}

}  // namespace

TApplication::TApplication(int argc, char** argv)
    : argv_(argc > 0 ? WithPlatformArgument(argv[0]) : std::vector<char*>{nullptr}),
      argc_(static_cast<int>(argv_.size()) - 1) {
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
  interruptWatch_ = std::make_unique<InterruptWatch>();
}

TApplication::~TApplication() {
  DestroyForms();
  interruptWatch_.reset();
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
  if (mainForm_ == nullptr) return kExitCode;
  mainForm_->ShowCentred();
  messageHandlerBeforeLoop = qInstallMessageHandler(OnLoopMessage);
  QApplication::exec();
  qInstallMessageHandler(messageHandlerBeforeLoop);
  DestroyForms();
  return InterruptWatch::Interrupted() ? InterruptWatch::kExitStatus : kExitCode;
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
  CentredMessageBox box(QMessageBox::Critical, title_.left(kMaxCaptionLength),
                  QString::fromStdString(fault::WithFullStop(FaultMessage(fault))), QMessageBox::Ok, mainForm_);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (active) active->activateWindow();
  if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace toolkit
