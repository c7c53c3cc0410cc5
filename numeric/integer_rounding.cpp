/*
 * Rounds the magnitude of a finite extended value to the nearest 64-bit integer, ties to even, and
 * gives nothing for infinities, NaNs or magnitudes from 2^64 up.
 */
#include "numeric/integer_rounding.h"

namespace numeric {

namespace {

__extension__ using U128 = unsigned __int128;

}  // namespace

std::optional<std::uint64_t> RoundMagnitudeToInteger(Extended x) {
  if (!x.IsFinite()) return std::nullopt;
  const std::uint64_t significand = x.Significand();
  if (significand == 0) return 0;
  // x = significand × 2^(unbiased - 63)
  const int unbiased = x.BiasedExponent() - Extended::kBias;
  if (unbiased > 63) {
    const int shift = unbiased - 63;
    if (shift >= 64 || (significand >> (64 - shift)) != 0) return std::nullopt;
    return significand << shift;
  }
  const int shift = 63 - unbiased;
  if (shift > 64) return 0;  // below 1/2
  if (shift == 0) return significand;
  // A single 64-bit shift by 64 is undefined, so the shift is split in two, giving 0 for shift 64.
  const U128 whole = significand >> (shift - 1) >> 1;  // shift may be 64
  const U128 remainder = U128{significand} - (whole << shift);
  const U128 half = U128{1} << (shift - 1);
  // Example: significand 5 with shift 1 is 2.5; whole 2, remainder 1 equals half and whole is
  // even, so 2.
  const bool up = remainder > half || (remainder == half && (whole & 1) != 0);
  return static_cast<std::uint64_t>(whole + (up ? 1 : 0));
}

}  // namespace numeric
