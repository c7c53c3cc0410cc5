// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "numeric/extended.h"

namespace numeric {

// The magnitude of x rounded to the nearest integer, a tie going to the even one.
// Empty for an infinity, a NaN or a rounded magnitude of 2^64 or more. Exact and
// silent: it does no extended arithmetic and raises nothing.
std::optional<std::uint64_t> RoundMagnitudeToInteger(Extended x);

}  // namespace numeric
