// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <source_location>
#include <string>
#include <typeinfo>

// Runs `action` and checks that it raises a fault of kind `Fault` (or one derived from it).
// Returns the fault's message, for the caller to compare; when `action` raises nothing or a
// fault of another kind, the test fails at the caller's line and the message is empty.
//
//   EXPECT_EQ(ExpectFault<std::invalid_argument>([] { return Parse("x"); }), "not a number");
template <class Fault, class Action>
std::string ExpectFault(Action&& action, std::source_location where = std::source_location::current()) {
  try {
    static_cast<void>(action());
  } catch (const Fault& fault) {
    return fault.what();
  } catch (const std::exception& other) {
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << "expected a fault of kind " << typeid(Fault).name() << ", got " << typeid(other).name() << ": "
        << other.what();
    return {};
  }
  ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
      << "expected a fault of kind " << typeid(Fault).name() << ", none was raised";
  return {};
}
