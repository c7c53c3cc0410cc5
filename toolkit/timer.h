// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

namespace toolkit {

// A timer of the system's timer service: its expiries arrive through the message loop.
class TTimer {
 public:
  virtual ~TTimer() = default;

  // Starts the timer, or restarts it, with `intervalMs` until each expiry. Returns false when
  // the system has no timer left; the timer is then stopped.
  virtual bool Start(int intervalMs) = 0;
  virtual void Stop() = 0;

  std::function<void()> OnTimer;
};

// A timer of Qt's timer service.
std::unique_ptr<TTimer> MakeSystemTimer();

}  // namespace toolkit
