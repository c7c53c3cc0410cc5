// SPDX-License-Identifier: MIT
#include "expect_fault.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(ExpectFault, GivesTheMessageOfAFaultOfTheKindOrOfOneDerivedFromIt) {
  EXPECT_EQ(ExpectFault<std::overflow_error>([] { throw std::overflow_error("too large"); }), "too large");
  EXPECT_EQ(ExpectFault<std::runtime_error>([] { throw std::overflow_error("too large"); }), "too large");
  // A derived kind with an empty message gives the empty string, and an action with a non-void
  // result is accepted.
  EXPECT_EQ(ExpectFault<std::logic_error>([]() -> int { throw std::invalid_argument(""); }), "");
}

TEST(ExpectFault, FailsTheTestWhenNoFaultOrOneOfAnotherKindIsRaised) {
  // EXPECT_NONFATAL_FAILURE catches the failure ExpectFault adds and matches its text;
  // underflow_error is a runtime_error but not an overflow_error, so it counts as another kind and
  // its message is reported.
  EXPECT_NONFATAL_FAILURE(ExpectFault<std::overflow_error>([] { return 1; }), "none was raised");
  EXPECT_NONFATAL_FAILURE(ExpectFault<std::overflow_error>([] { throw std::runtime_error("not an overflow"); }),
                          "not an overflow");
  EXPECT_NONFATAL_FAILURE(ExpectFault<std::overflow_error>([] { throw std::underflow_error("below"); }), "below");
}

}  // namespace
