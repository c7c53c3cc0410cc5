// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <string_view>

#include "big_natural.h"
#include "exact_value.h"
#include "numeric/confidence_levels.h"
#include "numeric/sample_size_formula.h"

namespace {

using numeric::Extended;
using testing_support::BigNatural;

// A decimal text as its digits and the count of them after the point: "1.96" is 196 / 10^2.
struct DecimalFraction {
  BigNatural digits;
  std::size_t decimals = 0;
};

DecimalFraction FractionOf(std::string_view text) {
  const std::size_t point = text.find('.');
  const std::string digits = std::string(text.substr(0, point)) + std::string(text.substr(point + 1));
  return {BigNatural::FromDecimal(digits), text.size() - point - 1};
}

// The extended value nearest to numerator / 10^decimals, with exact integer arithmetic:
// the quotient numerator · 2^128 / 10^decimals cut to its top 64 bits and rounded to
// nearest with ties to even, the remainders of the divisions counting as bits below.
Extended NearestToQuotient(BigNatural exact, std::size_t decimals) {
  constexpr std::size_t kScale = 128;
  exact.ShiftLeft(kScale);
  bool remainder = false;
  for (std::size_t i = 0; i < decimals; ++i) remainder = exact.DivideBy(10) != 0 || remainder;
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

Extended NearestTo(std::string_view text) {
  const DecimalFraction f = FractionOf(text);
  return NearestToQuotient(f.digits, f.decimals);
}

Extended NearestToSquareOf(std::string_view text) {
  const DecimalFraction f = FractionOf(text);
  return NearestToQuotient(f.digits.Times(f.digits), 2 * f.decimals);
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
    const Extended expected = NearestToSquareOf(level.z);
    EXPECT_TRUE(SameBits(level.zSquared, expected))
        << level.percent << " %: " << testing_support::ExactDecimal(level.zSquared) << ", nearest to " << level.z
        << "² is " << testing_support::ExactDecimal(expected);
  }
}

TEST(ConfidenceLevels, TheQuantilesToTenDecimalsInOrder) {
  const char* const quantiles[] = {"1.2815515655", "1.6448536270", "1.9599639845", "2.1700903776",
                                   "2.5758293035", "3.2905267315", "3.8905918864"};
  ASSERT_EQ(numeric::kConfidenceLevels.size(), std::size(quantiles));
  for (std::size_t i = 0; i < std::size(quantiles); ++i) EXPECT_EQ(numeric::kConfidenceLevels[i].quantile, quantiles[i]);
}

// Each quantile is the normal deviate of its level rounded to ten decimals: the upper
// tail beyond the true deviate, (100 - level) / 200, lies between the tails half a unit
// of the tenth decimal either side of the text. Host arithmetic suffices for a check
// this coarse (the closest case leaves a margin of 5e-12 in the deviate).
TEST(ConfidenceLevels, EachQuantileIsTheNormalDeviateOfItsLevelToTenDecimals) {
  const auto upperTail = [](long double x) { return 0.5L * std::erfc(x / std::sqrt(2.0L)); };
  constexpr long double kHalfUnit = 0.5e-10L;
  for (const auto& level : numeric::kConfidenceLevels) {
    const long double q = std::stold(std::string(level.quantile));
    const long double tail = (100.0L - std::stold(std::string(level.percent))) / 200.0L;
    EXPECT_LT(upperTail(q + kHalfUnit), tail) << level.percent;
    EXPECT_GT(upperTail(q - kHalfUnit), tail) << level.percent;
  }
}

// z is the quantile rounded to four decimals, written without trailing zeros.
TEST(ConfidenceLevels, EachDeviateIsItsQuantileRoundedToFourDecimals) {
  for (const auto& level : numeric::kConfidenceLevels) {
    const std::string digits = std::string(level.quantile.substr(0, 1)) + std::string(level.quantile.substr(2));
    const long long tenBillionths = std::stoll(digits);
    const long long tenThousandths = (tenBillionths + 500000) / 1000000;  // no quantile lies on a half
    std::string z = std::to_string(tenThousandths / 10000) + "." + std::to_string(10000 + tenThousandths % 10000).substr(1);
    while (z.back() == '0') z.pop_back();
    EXPECT_EQ(level.z, z) << level.percent;
  }
}

TEST(ConfidenceLevels, EachQuantileValueIsTheExtendedValueNearestToTheTextAndToItsExactSquare) {
  for (const auto& level : numeric::kConfidenceLevels) {
    const Extended nearest = NearestTo(level.quantile);
    const Extended nearestSquare = NearestToSquareOf(level.quantile);
    EXPECT_TRUE(SameBits(level.quantileZ, nearest))
        << level.percent << " %: " << testing_support::ExactDecimal(level.quantileZ) << ", nearest is "
        << testing_support::ExactDecimal(nearest);
    EXPECT_TRUE(SameBits(level.quantileZSquared, nearestSquare))
        << level.percent << " %: " << testing_support::ExactDecimal(level.quantileZSquared) << ", nearest is "
        << testing_support::ExactDecimal(nearestSquare);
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
