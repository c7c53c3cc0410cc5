// SPDX-License-Identifier: MIT
// The 128-by-64 long division that targets without a divide instruction for it use,
// against a restoring division of one quotient bit a step (slow, but plainly right, and
// in need of no 128-bit type, which 32-bit targets lack).
#include <gtest/gtest.h>

#include <cstdint>

#include "split_mix64.h"
#include "numeric/wide_arithmetic.h"

namespace {

using numeric::wide::DivideByDigits;
using numeric::wide::QuotientRemainder;

QuotientRemainder DivideBitByBit(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  std::uint64_t remainder = high, quotient = 0;
  for (int bit = 63; bit >= 0; --bit) {
    const bool carry = (remainder >> 63) != 0;
    remainder = (remainder << 1) | ((low >> bit) & 1);
    quotient <<= 1;
    if (carry || remainder >= divisor) {
      remainder -= divisor;
      quotient |= 1;
    }
  }
  return {quotient, remainder};
}

void ExpectExactQuotient(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  const auto [quotient, remainder] = DivideByDigits(high, low, divisor);
  const auto [expectedQuotient, expectedRemainder] = DivideBitByBit(high, low, divisor);
  EXPECT_EQ(quotient, expectedQuotient) << high << ':' << low << " / " << divisor;
  EXPECT_EQ(remainder, expectedRemainder) << high << ':' << low << " / " << divisor;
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
