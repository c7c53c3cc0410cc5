// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "toolkit/handler_entry.h"
#include "toolkit/timer.h"

namespace toolkit {

// A timer whose expiries the test makes happen; it can also play a system without timers.
class FakeTimer final : public TTimer {
 public:
  bool Start(int intervalMs) override {
    active_ = available;
    if (active_) starts.push_back(intervalMs);
    return active_;
  }
  void Stop() override { active_ = false; }
  bool IsActive() const { return active_; }

  // One expiry, as the message loop would deliver it while the timer runs: a fault raised
  // in it ends the expiry's handling and is reported.
  void Expire() {
    if (active_ && OnTimer) Guarded(OnTimer);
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
