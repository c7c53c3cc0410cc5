// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "big_natural.h"
#include "numeric/power_of_ten_tables.h"

namespace {

using numeric::Extended;
using testing_support::BigNatural;

// The extended value nearest to 10^power, found with exact integer arithmetic:
// the top 64 bits of 10^power, rounded to nearest with ties to even.
Extended NearestToPowerOfTen(std::size_t power) {
  // Exact 10^power as a big integer; its bit length fixes the binary exponent, since the leading 1
  // sits at bit length - 1.
  const BigNatural exact = BigNatural::PowerOf(10, power);
  const std::size_t length = exact.BitLength();
  if (length <= 64) {
    // Up to 10^19 the whole value fits in 64 bits, so it is only shifted up until its leading 1 is
    // bit 63, with nothing rounded; for 10^0, length 1 gives significand 1 << 63 and exponent
    // kBias.
    const std::uint64_t significand = exact.Bits64From(0) << (64 - length);
    return Extended::FromFields(false, static_cast<std::uint16_t>(Extended::kBias + length - 1), significand);
  }
  const std::size_t dropped = length - 64;
  std::uint64_t significand = exact.Bits64From(dropped);
  const bool half = exact.Bit(dropped - 1);
  const bool belowHalf = exact.AnyBitBelow(dropped - 1);
  int exponent = static_cast<int>(Extended::kBias + length - 1);
  // Round to nearest, ties to even: round up when the first dropped bit is set and either a lower
  // dropped bit is set or the kept value is odd.
  if (half && (belowHalf || (significand & 1) != 0)) {
    // Rounding up an all-ones significand wraps to zero; the value is then the next power of two,
    // so only the integer bit stays set and the exponent goes up by one.
    if (++significand == 0) {
      significand = Extended::kIntegerBit;
      ++exponent;
    }
  }
  return Extended::FromFields(false, static_cast<std::uint16_t>(exponent), significand);
}

void ExpectNearest(const Extended& entry, std::size_t power) {
  const Extended expected = NearestToPowerOfTen(power);
  EXPECT_TRUE(SameBits(entry, expected))
      << "10^" << power << ": exponent " << std::hex << entry.BiasedExponent() << " significand "
      << entry.Significand() << ", expected " << expected.BiasedExponent() << " " << expected.Significand();
}

TEST(PowerOfTenTables, SmallEntriesAreTheNearestExtendedValues) {
  for (std::size_t i = 0; i < numeric::kSmallPowersOfTen.size(); ++i) ExpectNearest(numeric::kSmallPowersOfTen[i], i);
}

TEST(PowerOfTenTables, MiddleEntriesAreTheNearestExtendedValues) {
  ASSERT_EQ(numeric::kMiddlePowersOfTen.size(), 16U);
  // Entry j holds 10^(32·j); entry 0 is not checked.
  for (std::size_t j = 1; j < numeric::kMiddlePowersOfTen.size(); ++j)
    ExpectNearest(numeric::kMiddlePowersOfTen[j], 32 * j);
}

TEST(PowerOfTenTables, LargeEntriesAreTheNearestExtendedValues) {
  ASSERT_EQ(numeric::kLargePowersOfTen.size(), 10U);
  for (std::size_t m = 1; m < numeric::kLargePowersOfTen.size(); ++m)
    ExpectNearest(numeric::kLargePowersOfTen[m], 512 * m);
}

}  // namespace
