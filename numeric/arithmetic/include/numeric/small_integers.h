// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "numeric/extended.h"

namespace numeric {

// The exact extended value of a small non-negative integer, usable in constants.
constexpr Extended SmallIntegerValue(std::uint32_t value) {
  if (value == 0) return Extended();
  int top = 31;
  while (((value >> top) & 1) == 0) --top;
  return Extended::FromParts(false, static_cast<std::uint16_t>(Extended::kBias + top),
                             static_cast<std::uint64_t>(value) << (63 - top));
}

}  // namespace numeric
