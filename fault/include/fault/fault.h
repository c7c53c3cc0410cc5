// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <string>

namespace fault {

// Common base of every fault the program raises: the arithmetic faults of the numeric
// core and the toolkit's own. The fault box shows Message(); a failure at start-up also
// names the fault's class.
class Fault : public std::exception {
 public:
  explicit Fault(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  virtual const char* ClassName() const noexcept = 0;
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

}  // namespace fault
