// SPDX-License-Identifier: MIT
#include "toolkit/handler_entry.h"

#include <cstdio>

namespace toolkit {

namespace {

// A function-local static is made on first use, so a reporter can be set at any time.
TFaultReporter& Reporter() {
  static TFaultReporter reporter;
  return reporter;
}

}  // namespace

void SetFaultReporter(TFaultReporter reporter) { Reporter() = std::move(reporter); }

// Without a reporter the fault's message goes to standard error, one line each.
void ReportFault(const std::exception& fault) {
  if (Reporter()) {
    Reporter()(fault);
    return;
  }
  std::fprintf(stderr, "%s\n", fault.what());
}

// An empty handler is skipped without calling Guarded.
void Fire(const TNotifyEvent& event, TObject* sender) {
  if (event) Guarded([&] { event(sender); });
}

}  // namespace toolkit
