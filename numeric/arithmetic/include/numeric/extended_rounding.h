// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "numeric/extended_value.h"
#include "numeric/wide_arithmetic.h"

// The working form of a number inside an operation, and the one rounding every
// operation ends in. In a header, so that the operations on normal numbers are inline.
namespace numeric::internal {

// A finite nonzero value as significand × 2^(exponent − 16383 − 63) with the
// significand's top bit set; the exponent drops below 1 for denormals.
struct Unpacked {
  bool negative;
  std::int32_t exponent;
  std::uint64_t significand;
};

// A normal number: exponent 1 to 32766 and the integer bit set. Nearly every operand
// is one, and for two of them an operation needs no classification and no unpacking.
inline bool IsNormal(Extended x) {
  const auto exponentLessOne = static_cast<std::uint16_t>(x.BiasedExponent() - 1);
  return exponentLessOne < Extended::kMaxExponent - 1 && (x.Significand() & Extended::kIntegerBit) != 0;
}

inline bool BothNormal(Extended a, Extended b) { return IsNormal(a) && IsNormal(b); }

// A normal number as Unpack gives it, without the search for its top bit.
inline Unpacked UnpackNormal(Extended x) {
  return {x.IsNegative(), static_cast<std::int32_t>(x.BiasedExponent()), x.Significand()};
}

[[noreturn]] void RaiseOverflow();

// The rounding of a significand whose top bit (bit 127) is set; see RoundAndPack.
inline Extended RoundNormalisedAndPack(bool negative, std::int32_t exponent, wide::U128 significand) {
  const bool tiny = exponent <= 0;
  if (tiny) {
    // Denormalise to the exponent of the smallest normal; gradual underflow, no fault.
    significand = wide::ShiftRightJam(significand, static_cast<unsigned>(1 - exponent));
    exponent = 0;
  }

  auto kept = static_cast<std::uint64_t>(significand >> 64);
  const auto dropped = static_cast<std::uint64_t>(significand);
  constexpr std::uint64_t kHalf = 0x8000000000000000ULL;
  // Up past half, or at half to an even last bit. Worked out without a jump: which way
  // a row's values round is as good as random, and a jump the processor cannot foresee
  // costs more than the few operations.
  const std::uint64_t up = static_cast<std::uint64_t>(dropped > kHalf) |
                           (static_cast<std::uint64_t>(dropped == kHalf) & kept & 1);
  kept += up;
  if ((kept == 0) & (up != 0)) {  // carry out of the significand
    kept = Extended::kIntegerBit;
    ++exponent;
  }

  if (tiny) {
    // A denormal that rounded up into the integer bit is the smallest normal.
    const std::uint16_t field = (kept & Extended::kIntegerBit) != 0 ? 1 : 0;
    return Extended::FromFields(negative, field, kept);
  }
  if (exponent >= Extended::kMaxExponent) RaiseOverflow();
  return Extended::FromFields(negative, static_cast<std::uint16_t>(exponent), kept);
}

// Rounds significand × 2^(exponent − 16383 − 127) (significand nonzero, any width up
// to 128 bits, bits below the last one standing for a sticky remainder) to 64 bits,
// nearest with ties to even, with gradual underflow. EOverflow beyond the range.
// Inline: every operation ends here.
inline Extended RoundAndPack(bool negative, std::int32_t exponent, wide::U128 significand) {
  const int shift = wide::CountLeadingZeros(significand);
  return RoundNormalisedAndPack(negative, exponent - shift, significand << shift);
}

}  // namespace numeric::internal
