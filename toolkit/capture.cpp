// SPDX-License-Identifier: MIT
#include "toolkit/capture.h"

namespace toolkit {

namespace {
// The one current holder of the capture, or null when nobody holds it.
TCaptureHolder* captureHolder = nullptr;
}  // namespace

void SetCapture(TCaptureHolder* holder) { captureHolder = holder; }

// A holder that was already replaced cannot clear its successor's capture.
void ReleaseCapture(const TCaptureHolder* holder) {
  if (captureHolder == holder) captureHolder = nullptr;
}

// The holder is cleared before CancelMode runs, so a release or new capture made inside CancelMode
// is not undone afterwards.
void CancelCapture() {
  TCaptureHolder* holder = captureHolder;
  captureHolder = nullptr;
  if (holder != nullptr) holder->CancelMode();
}

}  // namespace toolkit
