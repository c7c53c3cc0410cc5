// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace numeric {

// An expected response rate R in percent, 0 < R <= 100, held exactly in hundredths
// of a percent (1 to 10000).
struct ResponseRate {
  enum class Problem {
    kNone,
    kNotANumber,        // not digits with an optional "." and decimals
    kTooManyDecimals,   // a number with more than two decimals ("80.125", "80.000")
    kOutOfRange,        // a number of at most two decimals, but 0 or above 100
  };
  Problem problem = Problem::kNone;
  std::int32_t hundredths = 10000;  // when problem is kNone
};

// Reads a rate written as decimal digits with an optional "." and at most two
// decimals ("80", "80.5", "99.25", ".5", "100."), nothing before or after: no blanks,
// sign or exponent. Decimal text to exact integer, no floating-point arithmetic.
ResponseRate ParseResponseRate(std::string_view text);

}  // namespace numeric
