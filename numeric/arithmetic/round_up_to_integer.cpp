// SPDX-License-Identifier: MIT
#include "numeric/round_up_to_integer.h"

#include <optional>

#include "numeric/faults.h"

namespace numeric {

namespace {

constexpr std::uint64_t kLargestMagnitude = 2147483647;

struct SplitMagnitude {
  std::uint64_t whole = 0;  // the magnitude with its fraction dropped
  bool fraction = false;    // whether a fraction was dropped
};

// |x| split exactly into its whole part and whether a fraction remains; empty when
// the whole part reaches 2^64. x is finite.
std::optional<SplitMagnitude> SplitAtThePoint(Extended x) {
  const std::uint64_t significand = x.Significand();
  if (significand == 0) return SplitMagnitude{};
  // |x| = significand × 2^(unbiased - 63)
  const int unbiased = x.BiasedExponent() - Extended::kBias;
  if (unbiased >= 64) return std::nullopt;
  if (unbiased < 0) return SplitMagnitude{0, true};
  const int shift = 63 - unbiased;  // 0 to 63
  const std::uint64_t fractionMask = (std::uint64_t{1} << shift) - 1;
  return SplitMagnitude{significand >> shift, (significand & fractionMask) != 0};
}

}  // namespace

std::int32_t RoundUpToInteger(Extended x) {
  if (!x.IsFinite()) throw EInvalidOp();
  const auto split = SplitAtThePoint(x);
  if (!split) throw EInvalidOp();
  if (x.IsNegative()) {  // up is toward zero: the fraction is dropped
    if (split->whole > kLargestMagnitude + 1) throw EInvalidOp();
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(split->whole));
  }
  const std::uint64_t up = split->whole + (split->fraction ? 1 : 0);
  if (up > kLargestMagnitude) throw EInvalidOp();
  return static_cast<std::int32_t>(up);
}

}  // namespace numeric
