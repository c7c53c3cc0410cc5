// SPDX-License-Identifier: MIT
#pragma once

#include "fault/fault.h"

namespace toolkit {

// The window system cannot be reached at start-up, so no window can be created.
class EDisplayUnavailable final : public fault::Fault {
 public:
  EDisplayUnavailable() : Fault("Cannot connect to the display") {}
  const char* ClassName() const noexcept override { return "EDisplayUnavailable"; }
};

}  // namespace toolkit
