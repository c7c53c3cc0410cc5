// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "toolkit/notify_event.h"

namespace toolkit {

// Where faults go once they have ended the handling that raised them (the application's
// fault box). Without a reporter, a fault is written to standard error.
using TFaultReporter = std::function<void(const std::exception& fault)>;
void SetFaultReporter(TFaultReporter reporter);
void ReportFault(const std::exception& fault);

// Runs `body` as one piece of a control's handling of a window message. A fault raised in it
// ends that handling here and is reported; it never unwinds into the window system's loop.
template <class Body>
void Guarded(Body&& body) {
  try {
    std::forward<Body>(body)();
  } catch (const std::exception& fault) {
    ReportFault(fault);
  }
}

// Fires an event: runs its handler, if one is assigned, under Guarded.
void Fire(const TNotifyEvent& event, TObject* sender);

}  // namespace toolkit
