// SPDX-License-Identifier: MIT
#pragma once

namespace toolkit {

// A control that keeps the mouse for itself while a button is held (the spin control).
// When a fault is to be shown, the holder is first told to give the mouse up.
class TCaptureHolder {
 public:
  virtual void CancelMode() = 0;

 protected:
  virtual ~TCaptureHolder() = default;
};

void SetCapture(TCaptureHolder* holder);
void ReleaseCapture(const TCaptureHolder* holder);
void CancelCapture();

}  // namespace toolkit
