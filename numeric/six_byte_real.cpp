/*
 * Converts between the six-byte real and the extended format: widening puts the 39 stored fraction
 * bits under an explicit integer bit, and narrowing rounds off the low 24 significand bits and
 * packs exponent, fraction and sign into six little-endian bytes.
 */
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
  const auto& b = real.Bytes();
  if (b[0] == 0) return Extended();
  std::uint64_t fraction = 0;
  // Bytes 5 down to 1 are read most significant first, leaving the sign at bit 39.
  for (int i = 5; i >= 1; --i) fraction = (fraction << 8) | b[static_cast<std::size_t>(i)];
  const bool negative = (fraction >> 39) != 0;
  fraction &= kFractionMask;
  const std::uint64_t significand = Extended::kIntegerBit | (fraction << kDroppedBits);
  return Extended::FromParts(negative, static_cast<std::uint16_t>(b[0] + kExponentOffset), significand);
}

SixByteReal ToSixByteReal(Extended value) {
  const std::uint64_t m = value.Significand();
  std::uint64_t k = m >> kDroppedBits;
  int exponent = value.BiasedExponent();
  if ((m >> (kDroppedBits - 1)) & 1) ++k;  // the highest dropped bit alone decides
  // Rounding up an all-ones 40-bit k gives 2^40, which becomes 2^39 one exponent higher.
  if (k == (std::uint64_t{1} << 40)) {
    k = std::uint64_t{1} << 39;
    ++exponent;
  }
  const int e = exponent - kExponentOffset;
  // An exponent byte of 0 or below cannot hold a nonzero value, so the result is +0 with the sign
  // dropped.
  if (e <= 0) return SixByteReal();
  if (e >= 256) throw EOverflow();  // also infinities and NaNs (exponent field 32767)

  const std::uint64_t word = (value.IsNegative() ? std::uint64_t{1} << 47 : 0) |
                             ((k & kFractionMask) << 8) | static_cast<std::uint64_t>(e);
  std::array<std::uint8_t, 6> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
  return SixByteReal::FromBytes(bytes);
}

}  // namespace numeric
