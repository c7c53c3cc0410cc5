// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "toolkit/timer.h"

namespace toolkit {

// A timer whose expiries the test makes happen; it can also play a system without timers.
class FakeTimer final : public TTimer {
 public:
  bool Start(int intervalMs) override {
    if (!available) return false;
    starts.push_back(intervalMs);
    active_ = true;
    return true;
  }
  void Stop() override { active_ = false; }
  bool IsActive() const override { return active_; }

  // One expiry, as the message loop would deliver it while the timer runs.
  void Expire() {
    if (active_ && OnTimer) OnTimer();
  }
  void Expire(int times) {
    for (int i = 0; i < times; ++i) Expire();
  }

  bool available = true;
  std::vector<int> starts;  // the interval of each start, in order

 private:
  bool active_ = false;
};

}  // namespace toolkit
