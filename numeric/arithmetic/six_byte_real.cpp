// SPDX-License-Identifier: MIT
#include "numeric/six_byte_real.h"

#include "numeric/faults.h"

namespace numeric {

namespace {

// Six-byte exponent e corresponds to the biased extended exponent e + 16254.
constexpr int kExponentOffset = 16254;
constexpr int kDroppedBits = 24;  // 64-bit significand to 40 bits
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 39) - 1;

}  // namespace

Extended ToExtended(SixByteReal real) {
  const std::uint64_t word = real.Word();
  const auto exponent = static_cast<std::uint16_t>(word & 0xFF);
  if (exponent == 0) return Extended();
  const bool negative = (word >> 47) != 0;
  const std::uint64_t fraction = (word >> 8) & kFractionMask;
  const std::uint64_t significand = Extended::kIntegerBit | (fraction << kDroppedBits);
  return Extended::FromFields(negative, static_cast<std::uint16_t>(exponent + kExponentOffset), significand);
}

SixByteReal ToSixByteReal(Extended value) {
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
  if (e >= 256) throw EOverflow();  // also infinities and NaNs (exponent field 32767)

  const std::uint64_t word = (value.IsNegative() ? std::uint64_t{1} << 47 : 0) |
                             ((k & kFractionMask) << 8) | static_cast<std::uint64_t>(e);
  return SixByteReal::FromWord(word);
}

}  // namespace numeric
