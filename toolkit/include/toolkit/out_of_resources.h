// SPDX-License-Identifier: MIT
#pragma once

#include "fault/fault.h"

namespace toolkit {

// No timer is left for a control that needs one (the spin control's auto-repeat).
class EOutOfResources final : public fault::Fault {
 public:
  EOutOfResources() : Fault("Not enough timers available") {}
  const char* ClassName() const noexcept override { return "EOutOfResources"; }
};

}  // namespace toolkit
