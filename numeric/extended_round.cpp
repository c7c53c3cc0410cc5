/*
 * Packs exact 128-bit results into the extended format, rounding to 64 bits to nearest with ties
 * to even, with gradual underflow and EOverflow above the range. It also picks which NaN a
 * two-operand operation returns and rewrites a field-0 value with the integer bit set in its
 * field-1 form.
 */
#include "numeric/extended_internal.h"
#include "numeric/faults.h"

namespace numeric::internal {

using wide::U128;

Extended RoundAndPack(bool negative, std::int32_t exponent, U128 significand) {
  const int shift = wide::CountLeadingZeros(significand);
  significand <<= shift;
  exponent -= shift;

  const bool tiny = exponent <= 0;
  if (tiny) {
    // Denormalise to the exponent of the smallest normal; gradual underflow, no fault.
    significand = wide::ShiftRightJam(significand, static_cast<unsigned>(1 - exponent));
    exponent = 0;
  }

  auto kept = static_cast<std::uint64_t>(significand >> 64);
  const auto dropped = static_cast<std::uint64_t>(significand);
  constexpr std::uint64_t kHalf = 0x8000000000000000ULL;
  // Ties go to even: a dropped exact half rounds up only when kept ends in 1.
  if (dropped > kHalf || (dropped == kHalf && (kept & 1) != 0)) {
    ++kept;
    // Only an all-ones kept wraps to 0; the true value 2^64 is kIntegerBit one exponent higher.
    if (kept == 0) {  // carry out of the significand
      kept = Extended::kIntegerBit;
      ++exponent;
    }
  }

  if (tiny) {
    // A denormal that rounded up into the integer bit is the smallest normal.
    const std::uint16_t field = (kept & Extended::kIntegerBit) != 0 ? 1 : 0;
    return Extended::FromParts(negative, field, kept);
  }
  if (exponent >= Extended::kMaxExponent) throw EOverflow();
  return Extended::FromParts(negative, static_cast<std::uint16_t>(exponent), kept);
}

Extended PropagateNaN(Extended a, Extended b) {
  const bool aNaN = a.IsNaN();
  const bool bNaN = b.IsNaN();
  if (aNaN && bNaN) {
    // Of two NaNs the larger significand wins; with equal significands the positive one is
    // returned.
    if (a.Significand() != b.Significand()) return a.Significand() > b.Significand() ? a : b;
    return a.IsNegative() ? b : a;
  }
  return aNaN ? a : b;
}

Extended Canonical(Extended x) {
  if (x.BiasedExponent() == 0 && (x.Significand() & Extended::kIntegerBit) != 0) {
    return Extended::FromParts(x.IsNegative(), 1, x.Significand());
  }
  return x;
}

void RaiseInvalidOperation() { throw EInvalidOp(); }

}  // namespace numeric::internal
