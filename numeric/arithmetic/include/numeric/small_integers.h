// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstdint>

#include "numeric/extended.h"

namespace numeric {

// The exact extended value of a non-negative integer (every one below 2^64 fits the
// 64-bit significand), usable in constants.
constexpr Extended SmallIntegerValue(std::uint64_t value) {
  if (value == 0) return Extended();
  const int top = 63 - std::countl_zero(value);
  return Extended::FromFields(false, static_cast<std::uint16_t>(Extended::kBias + top), value << (63 - top));
}

// 100, the whole of a percentage, which several formulas subtract from or divide by.
inline constexpr Extended kHundred = SmallIntegerValue(100);

}  // namespace numeric
