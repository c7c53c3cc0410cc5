// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace toolkit {

// Turns the requests to end that reach the process from outside (SIGTERM, as at the end of
// the user's session; SIGHUP, its terminal gone; SIGINT) into a call of `onRequest` from
// the message loop, so that the program closes as if its window were closed. Requests that
// arrive before the loop takes them make one call.
//
// While it lives it owns the three signals; when it goes, the handlers and the watcher that
// were in place before it are in place again.
class ShutdownSignals {
 public:
  static constexpr std::array<int, 3> kSignals{SIGTERM, SIGHUP, SIGINT};

  explicit ShutdownSignals(std::function<void()> onRequest);
  ~ShutdownSignals();
  ShutdownSignals(const ShutdownSignals&) = delete;
  ShutdownSignals& operator=(const ShutdownSignals&) = delete;

 private:
  void TakeRequests();

  std::function<void()> onRequest_;
  // The signal handler writes a byte into ends_[0]; the loop reads them from ends_[1].
  std::array<int, 2> ends_{-1, -1};
  int previousWriteEnd_ = -1;
  std::array<struct sigaction, kSignals.size()> previousActions_{};
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace toolkit
