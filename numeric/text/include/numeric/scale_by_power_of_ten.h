// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "numeric/extended.h"

namespace numeric {

// v × 10^n for v not negative, one rounded step per table entry (small, middle,
// large power in that order; true divisions for n < 0). n >= 5120 gives +infinity
// and n <= -5120 zero, whatever v is. Raises EOverflow when a step overflows.
Extended ScaleByPowerOfTen(Extended v, std::int32_t n);

}  // namespace numeric
