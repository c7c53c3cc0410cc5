// SPDX-License-Identifier: MIT
// Built into a test build of the dialog program: stands for a library that gives up while
// the message loop runs and ends the process with exit(3). It does so when a line arrives
// on standard input, so a test can choose the moment.
#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdlib>
#include <unistd.h>

namespace {

constexpr int kGiveUpStatus = 3;

void GiveUpOnInput() {
  auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(input, &QSocketNotifier::activated, [] { std::exit(kGiveUpStatus); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(GiveUpOnInput)
