// SPDX-License-Identifier: MIT
// The 128-by-64 long division that targets without a divide instruction for it use,
// against the compiler's own 128-bit division.
#include <gtest/gtest.h>

#include <cstdint>

#include "split_mix64.h"
#include "wide_arithmetic.h"

namespace {

using numeric::wide::DivideByDigits;

__extension__ using Exact = unsigned __int128;

void ExpectExactQuotient(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  const Exact dividend = (static_cast<Exact>(high) << 64) | low;
  const auto [quotient, remainder] = DivideByDigits(high, low, divisor);
  EXPECT_EQ(quotient, static_cast<std::uint64_t>(dividend / divisor)) << high << ':' << low << " / " << divisor;
  EXPECT_EQ(remainder, static_cast<std::uint64_t>(dividend % divisor)) << high << ':' << low << " / " << divisor;
}

constexpr std::uint64_t kMax = ~std::uint64_t{0};

TEST(WideDivision, EdgeCases) {
  struct Case {
    std::uint64_t high, low, divisor;
  };
  const Case cases[] = {
      {0, 0, 1},                                       // nothing to divide
      {0, kMax, 1},                                    // a divisor of one: a shift of 63
      {0, kMax, kMax},                                 // the whole low word, once
      {kMax - 1, kMax, kMax},                          // the largest quotient: two corrections
      {0x7FFFFFFFFFFFFFFF, kMax, 0x8000000000000000},  // the divisor's top bit alone
      {0x8000000000000000, 0, 0x8000000000000001},     // one correction, no shift
      {0x7FFFFFFF00000000, 0, 0x7FFFFFFF00000001},     // one correction after a shift of one
      {0xFFFFFFFE, kMax, 0xFFFFFFFF},                  // a divisor of one digit
      {0, 0x123456789ABCDEF0, 3},                      // a shift of 62
      {0x0000000100000000, 0x00000000FFFFFFFF, 0x0000000100000001},  // one correction
  };
  for (const Case& c : cases) ExpectExactQuotient(c.high, c.low, c.divisor);
}

// Divisors of every width, with dividends of every shape: about a third of these need
// one or two corrections of a digit.
TEST(WideDivision, RandomDividendsAndDivisorsOfEveryWidth) {
  SplitMix64 random(20261216);
  for (int width = 1; width <= 64; ++width) {
    for (int i = 0; i < 2000; ++i) {
      std::uint64_t divisor = random.Next() >> (64 - width);
      divisor |= std::uint64_t{1} << (width - 1);
      const std::uint64_t high = random.Below(divisor);
      const std::uint64_t low = random.OneIn(4) ? kMax - random.Below(16) : random.Next();
      ExpectExactQuotient(high, low, divisor);
      ExpectExactQuotient(divisor - 1, low, divisor);
    }
  }
}

}  // namespace
