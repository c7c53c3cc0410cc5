// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "numeric/extended.h"

namespace numeric {

// The smallest 32-bit signed integer not below x: the x87 store to a 32-bit integer
// (FISTP) with the rounding control set to up, toward +infinity. Raises EInvalidOp
// when that integer lies outside -2147483648..2147483647, or for an infinity or a
// NaN. The loss of a fraction raises nothing; -0.5 gives 0.
std::int32_t RoundUpToInteger(Extended x);

}  // namespace numeric
