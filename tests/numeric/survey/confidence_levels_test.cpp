// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "big_natural.h"
#include "exact_value.h"
#include "numeric/confidence_levels.h"
#include "numeric/sample_size_formula.h"

namespace {

using numeric::Extended;
using testing_support::BigNatural;

// z as written, in ten-thousandths: "1.96" -> 19600.
std::uint32_t TenThousandths(std::string_view z) {
  const std::size_t point = z.find('.');
  std::string digits = std::string(z.substr(0, point)) + std::string(z.substr(point + 1));
  digits.append(4 - (z.size() - point - 1), '0');
  return static_cast<std::uint32_t>(std::stoul(digits));
}

// The extended value nearest to k² / 10^8, with exact integer arithmetic: the quotient
// k² · 2^128 / 10^8 cut to its top 64 bits and rounded to nearest with ties to even,
// the remainder of the division counting as bits below.
Extended NearestToSquare(std::uint32_t k) {
  constexpr std::size_t kScale = 128;
  BigNatural exact(std::uint64_t{k} * k);
  exact.ShiftLeft(kScale);
  const bool remainder = exact.DivideBy(100000000) != 0;
  const std::size_t length = exact.BitLength();
  const std::size_t dropped = length - 64;
  std::uint64_t significand = exact.Bits64From(dropped);
  const bool half = exact.Bit(dropped - 1);
  const bool belowHalf = exact.AnyBitBelow(dropped - 1) || remainder;
  int exponent = static_cast<int>(Extended::kBias + length - 1 - kScale);
  if (half && (belowHalf || (significand & 1) != 0)) {
    if (++significand == 0) {
      significand = Extended::kIntegerBit;
      ++exponent;
    }
  }
  return Extended::FromFields(false, static_cast<std::uint16_t>(exponent), significand);
}

TEST(ConfidenceLevels, TheSevenLevelsWithTheirDeviatesInOrder) {
  const char* const percents[] = {"80", "90", "95", "97", "99", "99.9", "99.99"};
  const char* const deviates[] = {"1.2816", "1.6449", "1.96", "2.1701", "2.5758", "3.2905", "3.8906"};
  ASSERT_EQ(numeric::kConfidenceLevels.size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    EXPECT_EQ(numeric::kConfidenceLevels[i].percent, percents[i]);
    EXPECT_EQ(numeric::kConfidenceLevels[i].z, deviates[i]);
  }
}

TEST(ConfidenceLevels, EachFactorIsTheExtendedValueNearestToTheExactSquareOfZ) {
  for (const auto& level : numeric::kConfidenceLevels) {
    const std::uint32_t k = TenThousandths(level.z);
    const Extended expected = NearestToSquare(k);
    EXPECT_TRUE(SameBits(level.zSquared, expected))
        << level.percent << " %: " << testing_support::ExactDecimal(level.zSquared) << ", nearest to " << k << "²/10^8 is "
        << testing_support::ExactDecimal(expected);
  }
}

TEST(ConfidenceLevels, The95PercentFactorIsTheCalculationsOwn) {
  EXPECT_TRUE(SameBits(numeric::DefaultConfidenceLevel().zSquared, numeric::ConfidenceFactor()));
  EXPECT_EQ(numeric::DefaultConfidenceLevel().percent, "95");
}

TEST(ConfidenceLevels, FoundOnlyByTheirTextsExactly) {
  for (const auto& level : numeric::kConfidenceLevels) EXPECT_EQ(numeric::FindConfidenceLevel(level.percent), &level);
  for (const char* text : {"96", "95.0", " 95", "95 ", "95%", "", "099", "99.90", "1.96", "0.95", "+95"}) {
    EXPECT_EQ(numeric::FindConfidenceLevel(text), nullptr) << '"' << text << '"';
  }
}

}  // namespace
