// SPDX-License-Identifier: MIT
// Built in place of the dialog into a test build of the program: the dialog's window
// cannot be created, after the display has been reached.
#include "dialog/frm_sample_size.h"
#include "fault/fault.h"

namespace {

class EWindowUnavailable final : public fault::Fault {
 public:
  EWindowUnavailable() : Fault("Cannot create the dialog's window") {}
  const char* ClassName() const noexcept override { return "EWindowUnavailable"; }
};

}  // namespace

TFrmSampleSize* FrmSampleSize = nullptr;

TFrmSampleSize::TFrmSampleSize() { throw EWindowUnavailable(); }
