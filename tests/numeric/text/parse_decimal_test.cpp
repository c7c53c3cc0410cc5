// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "exact_value.h"
#include "numeric/faults.h"
#include "numeric/parse_decimal.h"
#include "split_mix64.h"
#include "x87_sample_size.h"

namespace {

using testing_support::ExactDecimal;

struct ParseCase {
  std::string text;
  const char* value;  // exact decimal
  std::int32_t errorPosition;
};

// Each text parses to its exact value and error position (long texts shown cut).
void ExpectEachParses(std::span<const ParseCase> cases) {
  for (const ParseCase& c : cases) {
    const numeric::ParsedDecimal parsed = numeric::ParseDecimal(c.text);
    EXPECT_EQ(ExactDecimal(parsed.value), c.value) << '"' << c.text.substr(0, 40) << '"';
    EXPECT_EQ(parsed.errorPosition, c.errorPosition) << '"' << c.text.substr(0, 40) << '"';
  }
}

constexpr const char* kNearestToOneTenth = "0.1000000000000000000013552527156068805425093160010874271392822265625";

TEST(ParseDecimal, ValueAndErrorPosition) {
  const ParseCase cases[] = {
      {"", "0", 1},
      {"  12", "12", 0},
      {"12 ", "12", 3},
      {"  ", "0", 3},
      {"1,5", "1", 2},
      {".5", "0.5", 0},
      {"5.", "5", 0},
      {".", "0", 0},
      {"-.", "-0", 0},
      {"-0", "-0", 0},
      {"-", "0", 2},
      {"  -", "0", 4},
      {"- 5", "0", 2},
      {"+3", "3", 0},
      {"-2.5", "-2.5", 0},
      {"1e3", "1000", 0},
      {"1E+3", "1000", 0},
      {"25e-1", "2.5", 0},
      {"e5", "0", 0},
      {"E", "0", 2},
      {"1e", "1", 3},
      {"1e+", "1", 4},
      {"1e-5x", "1", 5},
      {"1e5 ", "1", 4},
      {"1e5.", "1", 4},
      {"0x10", "0", 2},
      {"12.34x", "1234", 6},
      {"-5x", "5", 3},
      {"1.2.3", "12", 4},
      {"+-1", "0", 2},
      {"\t5", "0", 1},
      {"5\t", "5", 2},
      {"0.1", kNearestToOneTenth, 0},
      {"1e5120", "+inf", 0},
      {"-1e5120", "-inf", 0},
      {"0e5120", "+inf", 0},
      {"1e-5120", "0", 0},
      {"-1e-5120", "-0", 0},
  };
  ExpectEachParses(cases);
}

TEST(ParseDecimal, RejectedTextReturnsTheDigitsReadSoFar) {
  // About 10^39: rounded as the digits come, never scaled, although the text is rejected.
  const numeric::ParsedDecimal parsed = numeric::ParseDecimal("1" + std::string(39, '0') + "x");
  EXPECT_EQ(parsed.errorPosition, 41);
  const std::string digits = ExactDecimal(parsed.value);
  EXPECT_EQ(digits.size(), 40U) << digits;
  EXPECT_TRUE(digits.starts_with("1000000000000000000")) << digits;
}

TEST(ParseDecimal, ExponentsBeyondThe32BitRangeSaturate) {
  const ParseCase cases[] = {
      {"1e2147483647", "+inf", 0},
      {"1e2147483648", "+inf", 0},
      {"1e99999999999999999999999999", "+inf", 0},
      {"-1e99999999999999999999999999", "-inf", 0},
      {"1e-2147483648", "0", 0},
      {"1e-2147483649", "0", 0},
      {"1e-99999999999999999999999999", "0", 0},
      // The digits after the point still count against a saturated exponent.
      {"0." + std::string(6000, '0') + "1e6001", "1", 0},
      {"1" + std::string(20, '0') + "e-99999999999999999999", "0", 0},
      {"1e99999999999999999999x", "1", 23},
  };
  ExpectEachParses(cases);
}

TEST(ParseDecimal, OverflowsBeyondTheExtendedRange) {
  const std::string tooManyDigits(4934, '9');
  const std::string cases[] = {
      "1e4933", "99999e4929", tooManyDigits,
      tooManyDigits + "x",                       // the overflow comes before the syntax error
      "1" + std::string(4933, '0'),              // A × 10 overflows at the last digit
  };
  for (const auto& text : cases) {
    EXPECT_THROW(numeric::ParseDecimal(text), numeric::EOverflow) << text.substr(0, 20) << "… (" << text.size() << ")";
  }
}

TEST(ParseDecimal, ReadsUpToTheLargestExtendedValue) {
  EXPECT_EQ(numeric::ParseDecimal("1e4932").errorPosition, 0);
  EXPECT_EQ(numeric::ParseDecimal("1" + std::string(4932, '0')).errorPosition, 0);
  // A syntax error before the digits that would overflow: nothing overflows.
  const numeric::ParsedDecimal early = numeric::ParseDecimal("x" + std::string(4934, '9'));
  EXPECT_EQ(early.errorPosition, 1);
  EXPECT_EQ(ExactDecimal(early.value), "0");
}

TEST(ParseDecimal, TinyValuesBecomeDenormalsOrZeroWithoutFault) {
  EXPECT_EQ(ExactDecimal(numeric::ParseDecimal("1e-4960").value), "0");
  const numeric::Extended denormal = numeric::ParseDecimal("1e-4940").value;
  EXPECT_EQ(denormal.BiasedExponent(), 0);
  EXPECT_NE(denormal.Significand(), 0U);
}

// The digits gather in 64 bits while they fit and go on as rounded extended steps from
// the first digit that does not: around that point the value is still each step's.
TEST(ParseDecimal, DigitsPastSixtyFourBitsRoundAsTheExtendedStepsDo) {
  const ParseCase cases[] = {
      {"18446744073709551615", "18446744073709551615", 0},  // 2^64 - 1, the last to fit
      {"18446744073709551616", "18446744073709551616", 0},  // 2^64: the last step is exact
      {"18446744073709551617", "18446744073709551616", 0},  // a tie, to the even 2^64
      {"18446744073709551619", "18446744073709551620", 0},  // a tie, to the even 2^64 + 4
      {"184467440737095516199", "184467440737095516208", 0},  // ties, then to the nearer
  };
  ExpectEachParses(cases);
}

// Mantissas of 17 to 24 digits, a point anywhere or none: the value is the x87 unit's.
TEST(ParseDecimalAgainstX87, LongMantissasAroundSixtyFourBits) {
  if (!x87::kAvailable) GTEST_SKIP() << "needs the x87 unit (x86-64)";
  SplitMix64 random(20261217);
  for (int i = 0; i < 20000; ++i) {
    const std::int64_t digits = random.Between(17, 24);
    const std::int64_t point = random.OneIn(2) ? random.Between(1, digits) : -1;  // digits before it
    // Half of them begin as 2^64 does, so that the 64 bits run out near the end.
    const std::string start = random.OneIn(2) ? "18446744073709551" : std::to_string(1 + random.Below(9));
    std::string text;
    for (std::int64_t at = 0; at < digits; ++at) {
      if (at == point) text += '.';
      text += at < static_cast<std::int64_t>(start.size()) ? start[static_cast<std::size_t>(at)]
                                                           : static_cast<char>('0' + random.Below(10));
    }
    const auto ours = numeric::ParseDecimal(text);
    const auto theirs = x87_replica::ParseDecimal(text);
    std::uint8_t theirBytes[10];
    x87_replica::BytesOf(theirs.value, theirBytes);
    const auto ourBytes = ours.value.Bytes();
    EXPECT_TRUE(std::equal(ourBytes.begin(), ourBytes.end(), theirBytes)) << text;
  }
}

}  // namespace
