// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QString>

#include <exception>
#include <memory>
#include <vector>

class QApplication;

namespace toolkit {

class InterruptWatch;
class ShutdownSignals;
class TForm;

// The application object: the program title, the program icon, the forms it owns (the
// first one created is the main window), the message loop and the fault box.
class TApplication {
 public:
  // Connects to the window system. When that fails the program cannot start: the failure
  // is reported under "Application Error" and the process ends with exit code 1.
  TApplication(int argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Derived once, from the running program file's name.
  const QString& Title() const { return title_; }
  void SetIcon(const QIcon& icon);

  template <class Form>
  void CreateForm(Form*& reference) {
    auto form = std::make_unique<Form>();
    reference = form.get();
    AddForm(std::move(form));
  }
  TForm* MainForm() const { return mainForm_; }

  // Shows the main form and runs the message loop until the main form is closed; then
  // the forms are hidden and destroyed. Returns the exit code: 0, or the status of an
  // interrupt when Ctrl+C (SIGINT) closed it. The display going away while the loop runs,
  // as at the end of the session, ends the process there with 0.
  int Run();
  static constexpr int kExitCode = 0;

  // The fault box: the fault's message with the full stop rule, the title as caption, one
  // "OK" button and the error icon; modal; the dialog is active again afterwards, with the
  // keyboard focus where it was.
  void ShowException(const std::exception& fault);

 private:
  void AddForm(std::unique_ptr<TForm> form);
  void DestroyForms();

  std::vector<char*> argv_;
  int argc_;
  std::unique_ptr<QApplication> application_;
  QString title_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
  std::unique_ptr<ShutdownSignals> shutdownSignals_;
  std::unique_ptr<InterruptWatch> interruptWatch_;
};

// The one application object of the program, while it exists.
extern TApplication* Application;

}  // namespace toolkit
