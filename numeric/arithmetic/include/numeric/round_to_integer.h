// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "numeric/extended.h"

namespace numeric {

// The nearest 32-bit signed integer, a tie going to the even one. Raises EInvalidOp
// when the rounded value lies outside -2147483648..2147483647, or for an infinity or
// a NaN. The loss of a fraction raises nothing.
std::int32_t RoundToInteger(Extended x);

}  // namespace numeric
