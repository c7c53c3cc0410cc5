// SPDX-License-Identifier: MIT
#include <bit>

#include "extended_internal.h"

namespace numeric {

// The ten bytes are read least significant first: bytes 0 to 7 form the significand and bytes 8
// and 9 the sign and exponent. The loop starts at byte 7 so that it ends up on top. No bit pattern
// is checked or changed.
Extended Extended::FromBytes(const std::array<std::uint8_t, 10>& bytes) {
  std::uint64_t significand = 0;
  for (int i = 7; i >= 0; --i) significand = (significand << 8) | bytes[static_cast<std::size_t>(i)];
  const auto signExponent = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
  return Extended(signExponent, significand);
}

// This is the exact inverse of FromBytes, byte for byte.
std::array<std::uint8_t, 10> Extended::Bytes() const {
  std::array<std::uint8_t, 10> bytes{};
  for (std::size_t i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(significand_ >> (8 * i));
  bytes[8] = static_cast<std::uint8_t>(signExponent_);
  bytes[9] = static_cast<std::uint8_t>(signExponent_ >> 8);
  return bytes;
}

// Zero returns early, because std::countl_zero(0) is 64 and would give no normalised significand.
Extended Extended::FromInt(std::int32_t value) {
  if (value == 0) return Extended();
  const bool negative = value < 0;
  // The magnitude is taken through 64 bits, so INT32_MIN gives 2^31 (shift 32, exponent kBias +
  // 31). For 5, the shift is 61, the exponent kBias + 2, and the significand 5 << 61.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                                           : static_cast<std::uint64_t>(value);
  const int shift = std::countl_zero(magnitude);
  return FromFields(negative, static_cast<std::uint16_t>(kBias + 63 - shift), magnitude << shift);
}

// Widening of an IEEE single: exact, as a load of a single-precision operand is. A
// signalling NaN is an invalid operation there.
Extended Extended::FromSingleBits(std::uint32_t bits) {
  const bool negative = (bits >> 31) != 0;
  const int exponent = static_cast<int>((bits >> 23) & 0xFF);
  const std::uint64_t fraction = bits & 0x7FFFFF;
  if (exponent == 0xFF) {
    if (fraction == 0) return Infinity(negative);
    // Bit 22 is the single's quiet bit. The 23-bit fraction moves up by 40 to sit under the
    // integer bit at 63 (63 − 23 = 40).
    if ((fraction & 0x400000) == 0) internal::RaiseInvalidOperation();
    return FromFields(negative, kMaxExponent, kIntegerBit | (fraction << 40));
  }
  if (exponent == 0) {
    if (fraction == 0) return Zero(negative);
    // For the fraction 2^22, the shift is 41 and the exponent kBias − 127, matching the value 2^22
    // · 2^-149 = 2^-127.
    const int shift = std::countl_zero(fraction);  // denormal single: normalise
    return FromFields(negative, static_cast<std::uint16_t>(kBias - 126 - (shift - 40)), fraction << shift);
  }
  // The exponent is rebiased from 127 to kBias. The extended format stores the integer bit
  // explicitly, so it is set here.
  return FromFields(negative, static_cast<std::uint16_t>(exponent - 127 + kBias), kIntegerBit | (fraction << 40));
}

}  // namespace numeric
