// SPDX-License-Identifier: MIT
#include "toolkit/shutdown_signals.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace toolkit {

namespace {

constexpr std::array<int, 3> kSignals{SIGTERM, SIGHUP, SIGINT};
std::array<int, 2> signalPipe{-1, -1};

// Runs in signal context: only writes one byte for the loop to read.
extern "C" void OnShutdownSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(signalPipe[0], &byte, 1);
}

}  // namespace

ShutdownSignals::ShutdownSignals(std::function<void()> onRequest) : onRequest_(std::move(onRequest)) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe.data()) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(signalPipe[1], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
    char byte = 0;
    [[maybe_unused]] const ssize_t read_ = read(signalPipe[1], &byte, 1);
    if (onRequest_) onRequest_();
  });
  struct sigaction action {};
  action.sa_handler = OnShutdownSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : kSignals) sigaction(number, &action, nullptr);
}

ShutdownSignals::~ShutdownSignals() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (const int number : kSignals) sigaction(number, &action, nullptr);
  notifier_.reset();
  for (int& end : signalPipe) {
    if (end >= 0) close(end);
    end = -1;
  }
}

}  // namespace toolkit
