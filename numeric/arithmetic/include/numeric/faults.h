// SPDX-License-Identifier: MIT
#pragma once

#include "fault/fault.h"

namespace numeric {

// Kinds of arithmetic fault.
class EMathError : public fault::Fault {
 public:
  using fault::Fault::Fault;
};

class EInvalidOp final : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
  const char* ClassName() const noexcept override { return "EInvalidOp"; }
};

class EZeroDivide final : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
  const char* ClassName() const noexcept override { return "EZeroDivide"; }
};

class EOverflow final : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
  const char* ClassName() const noexcept override { return "EOverflow"; }
};

// Exists for completeness: underflow is masked in our arithmetic, so nothing raises it.
class EUnderflow final : public EMathError {
 public:
  EUnderflow() : EMathError("Floating point underflow") {}
  const char* ClassName() const noexcept override { return "EUnderflow"; }
};

}  // namespace numeric
