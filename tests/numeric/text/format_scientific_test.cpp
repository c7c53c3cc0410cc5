// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "exact_value.h"
#include "numeric/format_scientific.h"

namespace {

using numeric::Extended;
using testing_support::Dyadic;

// The expected FormatScientific text for one value.
struct FormatCase {
  const char* what;
  Extended value;
  const char* text;
};

TEST(FormatScientific, WritesFifteenDigitsAndAFourDigitExponent) {
  // Each text has a sign column (a space when positive), one digit, a point, 14 digits, E, a
  // signed four-digit exponent, and infinities and NaN right-aligned in the same width. The 15
  // digits are rounded from the 16th, and a carry can run through every digit into the exponent.
  const FormatCase cases[] = {
      {"1", Dyadic(1, 0), " 1.00000000000000E+0000"},
      {"1.5", Dyadic(3, -1), " 1.50000000000000E+0000"},
      {"9.5", Dyadic(19, -1), " 9.50000000000000E+0000"},
      {"10", Dyadic(10, 0), " 1.00000000000000E+0001"},
      {"12", Dyadic(12, 0), " 1.20000000000000E+0001"},
      {"15.5", Dyadic(31, -1), " 1.55000000000000E+0001"},
      {"100", Dyadic(100, 0), " 1.00000000000000E+0002"},
      {"0.5", Dyadic(1, -1), " 5.00000000000000E-0001"},
      {"0", Extended(), " 0.00000000000000E+0000"},
      {"-2.25", Dyadic(-9, -2), "-2.25000000000000E+0000"},
      {"-0", Extended::Zero(true), "-0.00000000000000E+0000"},
      {"nearest to 0.1", Extended::FromFields(false, 0x3FFB, 0xCCCCCCCCCCCCCCCDULL), " 1.00000000000000E-0001"},
      {"0.5 - 2^-61 (scaled by 10 to just below 5)", Dyadic((std::int64_t{1} << 60) - 1, -61),
       " 5.00000000000000E-0001"},
      {"1 - 2^-60 (carry from d15 through d1)", Dyadic((std::int64_t{1} << 60) - 1, -60),
       " 1.00000000000000E+0000"},
      {"1234567890123456 (d16 = 6 rounds d15 up)", Dyadic(1234567890123456, 0), " 1.23456789012346E+0015"},
      {"1234567890123454 (d16 = 4 leaves d15)", Dyadic(1234567890123454, 0), " 1.23456789012345E+0015"},
      {"123456789012345678 (lead digit 1: d15, rounded, is not shown)", Dyadic(123456789012345678, 0),
       " 1.23456789012345E+0017"},
      {"2^63", Dyadic(1, 63), " 9.22337203685478E+0018"},
      {"largest extended", Extended::FromFields(false, 0x7FFE, 0xFFFFFFFFFFFFFFFFULL), " 1.18973149535723E+4932"},
      {"smallest normal", Extended::FromFields(false, 1, Extended::kIntegerBit), " 3.36210314311209E-4932"},
      {"smallest denormal", Extended::FromFields(true, 0, 1), "-3.64519953188247E-4951"},
      {"+infinity", Extended::Infinity(false), "                   +Inf"},
      {"-infinity", Extended::Infinity(true), "                   -Inf"},
      {"NaN", Extended::FromFields(true, 0x7FFF, 0xC000000000000000ULL), "                    Nan"},
  };
  // Checks both the text and its fixed width of 23 characters.
  for (const auto& c : cases) {
    const std::string text = numeric::FormatScientific(c.value);
    EXPECT_EQ(text, c.text) << c.what;
    EXPECT_EQ(text.size(), 23U) << c.what;
  }
}

TEST(FormatScientific, DesignEffectValuesShowTheirTenthsDigit) {
  // halves runs from 2 to 19, that is 1.0 to 9.5 in steps of 0.5, all exactly representable. The
  // expected text puts halves / 2 in the units and 5 or 0 in the tenths, so 19 gives 9.5.
  for (int halves = 2; halves <= 19; ++halves) {
    const std::string text = numeric::FormatScientific(Dyadic(halves, -1));
    const std::string expected = std::string(" ") + static_cast<char>('0' + halves / 2) + "." +
                                 (halves % 2 != 0 ? "5" : "0") + "0000000000000E+0000";
    EXPECT_EQ(text, expected);
  }
}

}  // namespace
