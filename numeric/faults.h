// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <string>

namespace numeric {

// Common base of every fault the program raises. The fault box shows Message();
// a failure at start-up also names the fault's class.
class Fault : public std::exception {
 public:
  explicit Fault(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  virtual const char* ClassName() const noexcept = 0;
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Kinds of arithmetic fault.
class EMathError : public Fault {
 public:
  using Fault::Fault;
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
