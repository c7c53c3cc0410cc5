// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>

#include "exact_value.h"
#include "expect_fault.h"
#include "numeric/faults.h"
#include "numeric/round_to_integer.h"

namespace {

using numeric::Extended;
using testing_support::Dyadic;

// result is unused where a fault is expected.
struct RoundCase {
  const char* what;
  Extended value;
  std::int32_t result;
};

// Ties go to the even neighbour: 2.5 gives 2 and -0.5 gives 0. Values a hair off a half, such as
// (2^63 - 1)·2^-64, round to the nearer integer. -2147483648.5 ties to the even INT32_MIN, which
// is in range.
TEST(RoundToInteger, RoundsHalfToEven) {
  const RoundCase cases[] = {
      {"0.5", Dyadic(1, -1), 0},
      {"1.5", Dyadic(3, -1), 2},
      {"2.5", Dyadic(5, -1), 2},
      {"-0.5", Dyadic(-1, -1), 0},
      {"-1.5", Dyadic(-3, -1), -2},
      {"0.5 - 2^-64", Dyadic(std::numeric_limits<std::int64_t>::max(), -64), 0},
      {"0.5 + 2^-63", Dyadic((std::int64_t{1} << 62) + 1, -63), 1},
      {"1200.5", Dyadic(2401, -1), 1200},
      {"3601.5", Dyadic(7203, -1), 3602},
      {"2147483646.5", Dyadic(4294967293, -1), 2147483646},
      {"2147483647.25", Dyadic(8589934589, -2), 2147483647},
      {"-2147483648.5", Dyadic(-4294967297, -1), std::numeric_limits<std::int32_t>::min()},
      {"-0", Extended::Zero(true), 0},
      {"smallest denormal", Extended::FromFields(false, 0, 1), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(numeric::RoundToInteger(c.value), c.result) << c.what;
}

// The range is checked after rounding. 2147483647.5 ties to the even 2147483648, one past
// INT32_MAX, and -2147483648.75 rounds to -2147483649. Infinities and NaN raise the same fault.
TEST(RoundToInteger, RaisesInvalidOperationOutsideTheInt32Range) {
  const RoundCase cases[] = {
      {"2147483647.5", Dyadic(4294967295, -1), 0},
      {"2147483648", Dyadic(2147483648, 0), 0},
      {"-2147483648.75", Dyadic(-8589934595, -2), 0},
      {"-2147483649.5", Dyadic(-4294967299, -1), 0},
      {"3000000000", Dyadic(3000000000, 0), 0},
      {"2^64", Dyadic(1, 64), 0},
      {"2^100", Dyadic(1, 100), 0},
      {"+infinity", Extended::Infinity(false), 0},
      {"-infinity", Extended::Infinity(true), 0},
      {"NaN", Extended::FromFields(false, 0x7FFF, 0xC000000000000000ULL), 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExpectFault<numeric::EInvalidOp>([&] { return numeric::RoundToInteger(c.value); }),
              "Invalid floating point operation")
        << c.what;
  }
}

}  // namespace
