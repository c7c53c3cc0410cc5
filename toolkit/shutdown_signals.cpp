// SPDX-License-Identifier: MIT
#include "toolkit/shutdown_signals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace toolkit {

namespace {

// Where the handler writes: the newest watcher's end of its socket pair.
std::atomic<int> requestWriteEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read in signal context");

// Runs in signal context, in the middle of whatever the program was doing: writes one byte
// for the loop to read and leaves errno as it found it. The socket does not block; when it
// is full, bytes already wait there and the request is not lost.
extern "C" void OnShutdownSignal(int) {
  const int savedErrno = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(requestWriteEnd.load(), &byte, 1);
  errno = savedErrno;
}

}  // namespace

ShutdownSignals::ShutdownSignals(std::function<void()> onRequest) : onRequest_(std::move(onRequest)) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends_.data()) != 0) {
    ends_ = {-1, -1};
    return;  // no watcher: the signals keep the handlers they have
  }
  notifier_ = std::make_unique<QSocketNotifier>(ends_[1], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { TakeRequests(); });
  previousWriteEnd_ = requestWriteEnd.exchange(ends_[0]);
  struct sigaction action {};
  action.sa_handler = OnShutdownSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &previousActions_[i]);
}

ShutdownSignals::~ShutdownSignals() {
  if (ends_[0] < 0) return;
  // The watcher before this one takes what arrives from here on, then its handlers return.
  requestWriteEnd.store(previousWriteEnd_);
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previousActions_[i], nullptr);
  notifier_.reset();
  for (const int end : ends_) close(end);
}

// Reads every byte that has come, then makes the one call for them all.
void ShutdownSignals::TakeRequests() {
  char bytes[64];
  while (read(ends_[1], bytes, sizeof bytes) > 0) {
  }
  if (onRequest_) onRequest_();
}

}  // namespace toolkit
