// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace toolkit {

// Turns the requests to end that reach the process from outside (SIGTERM, as at the end of
// the user's session; SIGHUP, its terminal gone; SIGINT) into a call of `onRequest` from
// the message loop, so that the program closes as if its window were closed.
class ShutdownSignals {
 public:
  explicit ShutdownSignals(std::function<void()> onRequest);
  ~ShutdownSignals();
  ShutdownSignals(const ShutdownSignals&) = delete;
  ShutdownSignals& operator=(const ShutdownSignals&) = delete;

 private:
  std::function<void()> onRequest_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace toolkit
