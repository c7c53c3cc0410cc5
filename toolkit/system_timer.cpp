// SPDX-License-Identifier: MIT
#include <QObject>
#include <QTimerEvent>

#include "toolkit/handler_entry.h"
#include "toolkit/timer.h"

namespace toolkit {

namespace {

class SystemTimer final : public QObject, public TTimer {
 public:
  // Stopping first keeps only one id live. startTimer gives 0 when no timer is available, which
  // leaves id_ 0, so the timer is stopped and false is returned.
  bool Start(int intervalMs) override {
    Stop();
    id_ = startTimer(intervalMs, Qt::PreciseTimer);
    return id_ != 0;
  }

  void Stop() override {
    if (id_ != 0) killTimer(id_);
    id_ = 0;
  }

 protected:
  void timerEvent(QTimerEvent* event) override {
    // Expiries of a stopped or replaced id are dropped, as they are while no OnTimer is set.
    if (event->timerId() != id_ || !OnTimer) return;
    Guarded([this] { OnTimer(); });
  }

 private:
  int id_ = 0;
};

}  // namespace

std::unique_ptr<TTimer> MakeSystemTimer() { return std::make_unique<SystemTimer>(); }

}  // namespace toolkit
