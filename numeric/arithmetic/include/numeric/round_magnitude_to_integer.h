// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "numeric/extended.h"

namespace numeric {

// The magnitude of x rounded to the nearest integer, a tie going to the even one.
// Empty for an infinity, a NaN or a rounded magnitude of 2^64 or more. Exact and
// silent: it does no extended arithmetic and raises nothing. Inline, so that the
// optional stays in registers on its way to the caller.
inline std::optional<std::uint64_t> RoundMagnitudeToInteger(Extended x) {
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
  // shift is 1 to 64; at 64 the whole part is 0 and every bit is fraction.
  const std::uint64_t whole = shift == 64 ? 0 : significand >> shift;
  const std::uint64_t remainder = shift == 64 ? significand : significand & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  const bool up = remainder > half || (remainder == half && (whole & 1) != 0);
  return whole + (up ? 1 : 0);
}

}  // namespace numeric
