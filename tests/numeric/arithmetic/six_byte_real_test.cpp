// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <random>

#include "exact_value.h"
#include "expect_fault.h"
#include "numeric/faults.h"
#include "numeric/six_byte_real.h"

namespace {

using numeric::Extended;
using numeric::SixByteReal;
using testing_support::ExactDecimal;
using testing_support::HexBytes;

using Bytes = std::array<std::uint8_t, 6>;

// With significand 0x8000000000000000, a field of kOne is exactly 1, and kOne + n is 2^n.
constexpr std::uint16_t kOne = Extended::kBias;  // biased exponent of [1, 2)

// Short form of FromFields for the tables: sign, biased exponent, then the 64-bit significand with
// its explicit integer bit.
Extended Ext(bool negative, std::uint16_t biasedExponent, std::uint64_t significand) {
  return Extended::FromFields(negative, biasedExponent, significand);
}

struct ReadCase {
  Bytes bytes;
  const char* value;  // exact decimal
};

// The table shows the layout. Byte 0 is a biased exponent with 0x81 for 1 and 0x80 for 0.5. Byte
// 5's top bit is the sign. The other 39 bits are a fraction under an implied leading one. For
// example, 0x87 with byte 5 = 0x44 is 1.10001b × 2^6 = 64 + 32 + 2 = 98, and exponent byte 0x01
// gives the smallest value, 2^-128.
TEST(ToExtended, ReadsTheSampleEncodings) {
  const ReadCase cases[] = {
      {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, "0"},
      {{0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "0"},
      {{0x00, 0x00, 0x00, 0x00, 0x00, 0x80}, "0"},
      {{0x80, 0x00, 0x00, 0x00, 0x00, 0x00}, "0.5"},
      {{0x81, 0x00, 0x00, 0x00, 0x00, 0x00}, "1"},
      {{0x82, 0x00, 0x00, 0x00, 0x00, 0x80}, "-2"},
      {{0x87, 0x00, 0x00, 0x00, 0x00, 0x44}, "98"},
      {{0x87, 0x00, 0x00, 0x00, 0x00, 0x48}, "100"},
      {{0x8D, 0x00, 0x00, 0x00, 0x40, 0x1C}, "5000"},
      {{0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}, "0.1000000000000227373675443232059478759765625"},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, "170141183460314489226776631181521715200"},
      {{0x01, 0x00, 0x00, 0x00, 0x00, 0x00},
       "0.00000000000000000000000000000000000000293873587705571876992184134305561419454666389193021880377187926569604314863681793212890625"},
  };
  // The bytes are echoed in hex on failure, since the decimal alone does not show which encoding
  // broke.
  for (const auto& c : cases) {
    const Extended x = numeric::ToExtended(SixByteReal::FromBytes(c.bytes));
    EXPECT_EQ(ExactDecimal(x), c.value) << HexBytes(SixByteReal::FromBytes(c.bytes));
  }
}

// SameBits compares bit patterns, so this also rejects a negative zero: the set sign bit and
// fraction bits of a zero-exponent encoding must all be ignored.
TEST(ToExtended, ZeroExponentGivesPositiveZeroWhateverFollows) {
  const Extended x = numeric::ToExtended(SixByteReal::FromBytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_TRUE(SameBits(x, Extended()));
}

TEST(ToExtended, PlacesFractionBelowTheIntegerBit) {
  // Fraction bits 38..0 land in significand bits 62..24.
  const Extended x = numeric::ToExtended(SixByteReal::FromBytes({0x81, 0x01, 0x00, 0x00, 0x00, 0x40}));
  // Byte 5's 0x40 is fraction bit 38, which becomes significand bit 62 next to the integer bit
  // (0xC0…). Byte 1's 0x01 is fraction bit 0, which becomes significand bit 24 (0x01000000).
  EXPECT_TRUE(SameBits(x, Ext(false, kOne, 0xC000000001000000ULL)));
}

struct StoreCase {
  const char* what;
  Extended value;
  Bytes bytes;
};

// Significand bits 62..24 are kept and bit 23 decides the rounding: if it is set, one is added, so
// 0x…800000 rounds up whatever its sign or parity, and 0x…7FFFFF rounds down. A carry out of all
// ones raises the exponent byte. Anything below 2^-128 - 2^-169, negative zero and extended
// denormals all store as six zero bytes, with no sign.
TEST(ToSixByteReal, RoundsOnTheHighestDroppedBitAndChecksTheRange) {
  const StoreCase cases[] = {
      {"1", Ext(false, kOne, 0x8000000000000000ULL), {0x81, 0, 0, 0, 0, 0x00}},
      {"-2", Ext(true, kOne + 1, 0x8000000000000000ULL), {0x82, 0, 0, 0, 0, 0x80}},
      {"5000", Ext(false, kOne + 12, 0x9C40000000000000ULL), {0x8D, 0, 0, 0, 0x40, 0x1C}},
      {"1 + 2^-40 (tie, away from zero)", Ext(false, kOne, 0x8000000000800000ULL), {0x81, 0x01, 0, 0, 0, 0x00}},
      {"-(1 + 2^-40)", Ext(true, kOne, 0x8000000000800000ULL), {0x81, 0x01, 0, 0, 0, 0x80}},
      {"1 + 2^-40 - 2^-63", Ext(false, kOne, 0x80000000007FFFFFULL), {0x81, 0, 0, 0, 0, 0x00}},
      {"1 + 2^-39 + 2^-40 (tie, odd: no even rule)", Ext(false, kOne, 0x8000000001800000ULL),
       {0x81, 0x02, 0, 0, 0, 0x00}},
      {"2 - 2^-63 (carry into the exponent)", Ext(false, kOne, 0xFFFFFFFFFFFFFFFFULL), {0x82, 0, 0, 0, 0, 0x00}},
      {"nearest to 1e38", Ext(false, 0x407D, 0x96769950B50D88F4ULL), {0xFF, 0xB5, 0x50, 0x99, 0x76, 0x16}},
      {"nearest to 1.7e38", Ext(false, 0x407D, 0xFFC99E3C66FD68D2ULL), {0xFF, 0x67, 0x3C, 0x9E, 0xC9, 0x7F}},
      {"just below 2^127 - 2^86", Ext(false, kOne + 126, 0xFFFFFFFFFF7FFFFFULL), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {"-(just below 2^127 - 2^86)", Ext(true, kOne + 126, 0xFFFFFFFFFF7FFFFFULL),
       {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"2^-128 - 2^-169", Ext(false, kOne - 129, 0xFFFFFFFFFF800000ULL), {0x01, 0, 0, 0, 0, 0x00}},
      {"-(2^-128 - 2^-169)", Ext(true, kOne - 129, 0xFFFFFFFFFF800000ULL), {0x01, 0, 0, 0, 0, 0x80}},
      {"just below 2^-128 - 2^-169", Ext(false, kOne - 129, 0xFFFFFFFFFF7FFFFFULL), {0, 0, 0, 0, 0, 0}},
      {"nearest to 3e-39", Ext(false, 0x3F7F, 0x82AB1E27FF11149AULL), {0x01, 0xFF, 0x27, 0x1E, 0xAB, 0x02}},
      {"nearest to 1e-39", Ext(false, 0x3F7D, 0xAE397D8AA96C1B78ULL), {0, 0, 0, 0, 0, 0}},
      {"nearest to -1e-39 (sign dropped)", Ext(true, 0x3F7D, 0xAE397D8AA96C1B78ULL), {0, 0, 0, 0, 0, 0}},
      {"nearest to 0.1", Ext(false, 0x3FFB, 0xCCCCCCCCCCCCCCCDULL), {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
      {"-0", Extended::Zero(true), {0, 0, 0, 0, 0, 0}},
      {"smallest extended denormal", Ext(true, 0, 1), {0, 0, 0, 0, 0, 0}},
  };
  // Hex strings make a mismatch readable, and the case description names the value.
  for (const auto& c : cases) {
    EXPECT_EQ(HexBytes(numeric::ToSixByteReal(c.value)), HexBytes(SixByteReal::FromBytes(c.bytes))) << c.what;
  }
}

// The largest encoding is 2^127 - 2^87, so 2^127 - 2^86 is the tie above it. Because ties round
// up, that tie and everything above it overflow. Infinities and NaNs raise the same EOverflow
// rather than storing anything.
TEST(ToSixByteReal, OverflowsFromTwoToThe127MinusTwoToThe86Upward) {
  const StoreCase cases[] = {
      {"2^127 - 2^86", Ext(false, kOne + 126, 0xFFFFFFFFFF800000ULL), {}},
      {"-(2^127 - 2^86)", Ext(true, kOne + 126, 0xFFFFFFFFFF800000ULL), {}},
      {"2^127", Ext(false, kOne + 127, 0x8000000000000000ULL), {}},
      {"nearest to 1.71e38", Ext(false, 0x407E, 0x80A566ECAF47BB7FULL), {}},
      {"nearest to 1e39", Ext(false, 0x4080, 0xBC143FA4E250EB31ULL), {}},
      {"largest extended", Ext(false, 0x7FFE, 0xFFFFFFFFFFFFFFFFULL), {}},
      {"+infinity", Extended::Infinity(false), {}},
      {"-infinity", Extended::Infinity(true), {}},
      {"NaN", Ext(false, 0x7FFF, 0xC000000000000000ULL), {}},
  };
  for (const auto& c : cases) {
    // Each case starts from the encoding of 1, so an assignment that slipped through would show as
    // a change.
    const SixByteReal before = SixByteReal::FromBytes({0x81, 0, 0, 0, 0, 0});
    SixByteReal destination = before;
    EXPECT_EQ(ExpectFault<numeric::EOverflow>([&] { return destination = numeric::ToSixByteReal(c.value); }),
              "Floating point overflow")
        << c.what;
    // The conversion throws before returning, so the assignment in the lambda never runs and the
    // destination keeps its earlier bytes.
    EXPECT_EQ(destination, before) << c.what;
  }
}

// The fixed seed makes the 20000 draws repeat run to run. The low six bytes of each 64-bit word
// form one encoding.
TEST(SixByteRealRoundTrip, EveryNonzeroEncodingStoresBackToItsBytes) {
  std::mt19937_64 random(20240601);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t word = random();
    Bytes bytes{};
    for (std::size_t b = 0; b < 6; ++b) bytes[b] = static_cast<std::uint8_t>(word >> (8 * b));
    // A zero exponent byte is skipped because every such encoding reads as zero and stores back as
    // all zero bytes, not its own bytes.
    if (bytes[0] == 0) bytes[0] = 1;
    const SixByteReal real = SixByteReal::FromBytes(bytes);
    // A 39-bit fraction fits the 63 fraction bits of the extended form, so the conversion out is
    // exact and the way back needs no rounding. ASSERT stops at the first encoding that fails.
    ASSERT_EQ(HexBytes(numeric::ToSixByteReal(numeric::ToExtended(real))), HexBytes(real));
  }
}

}  // namespace
