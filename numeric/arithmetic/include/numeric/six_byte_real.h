// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "numeric/extended.h"

namespace numeric {

// The six-byte real that holds every input and kept intermediate value: byte 0 the
// exponent with bias 129 (0 means zero), bytes 1 to 5 a 39-bit fraction, least
// significant first, and in the top bit of byte 5 the sign. The significand's
// leading 1 is not stored.
class SixByteReal {
 public:
  constexpr SixByteReal() = default;  // zero

  static constexpr SixByteReal FromBytes(const std::array<std::uint8_t, 6>& bytes) {
    std::uint64_t word = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) word = (word << 8) | bytes[i];
    return FromWord(word);
  }
  constexpr std::array<std::uint8_t, 6> Bytes() const {
    std::array<std::uint8_t, 6> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(word_ >> (8 * i));
    return bytes;
  }

  // The six bytes read as one little-endian 48-bit integer: exponent in bits 0-7,
  // fraction in bits 8-46, sign in bit 47. Held this way, a store is a few shifts.
  static constexpr SixByteReal FromWord(std::uint64_t word) {
    SixByteReal real;
    real.word_ = word & kWordMask;
    return real;
  }
  constexpr std::uint64_t Word() const { return word_; }

  friend constexpr bool operator==(const SixByteReal&, const SixByteReal&) = default;

 private:
  static constexpr std::uint64_t kWordMask = (std::uint64_t{1} << 48) - 1;
  std::uint64_t word_ = 0;
};

namespace six_byte_real {

// Six-byte exponent e corresponds to the biased extended exponent e + 16254.
inline constexpr int kExponentOffset = 16254;
inline constexpr int kDroppedBits = 24;  // 64-bit significand to 40 bits
inline constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 39) - 1;

[[noreturn]] void RaiseOverflow();

}  // namespace six_byte_real

// Exact; an exponent byte of 0 gives +0 whatever the other bytes hold. Inline, as the
// next one: every input and every kept value passes both.
inline Extended ToExtended(SixByteReal real) {
  using namespace six_byte_real;
  const std::uint64_t word = real.Word();
  const auto exponent = static_cast<std::uint16_t>(word & 0xFF);
  if (exponent == 0) return Extended();
  const bool negative = (word >> 47) != 0;
  const std::uint64_t fraction = (word >> 8) & kFractionMask;
  const std::uint64_t significand = Extended::kIntegerBit | (fraction << kDroppedBits);
  return Extended::FromFields(negative, static_cast<std::uint16_t>(exponent + kExponentOffset), significand);
}

// Rounds to 40 significant bits on the highest dropped bit alone (to nearest, ties
// away from zero), gives zero (sign dropped) below the range and raises EOverflow
// from 2^127 - 2^86 upward, for infinities and for NaNs.
inline SixByteReal ToSixByteReal(Extended value) {
  using namespace six_byte_real;
  const std::uint64_t m = value.Significand();
  std::uint64_t k = m >> kDroppedBits;
  int exponent = value.BiasedExponent();
  if ((m >> (kDroppedBits - 1)) & 1) ++k;  // the highest dropped bit alone decides
  if (k == (std::uint64_t{1} << 40)) {
    k = std::uint64_t{1} << 39;
    ++exponent;
  }
  const int e = exponent - kExponentOffset;
  if (e <= 0) return SixByteReal();
  if (e >= 256) RaiseOverflow();  // also infinities and NaNs (exponent field 32767)

  const std::uint64_t word = (value.IsNegative() ? std::uint64_t{1} << 47 : 0) |
                             ((k & kFractionMask) << 8) | static_cast<std::uint64_t>(e);
  return SixByteReal::FromWord(word);
}

}  // namespace numeric
