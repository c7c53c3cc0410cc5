// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "numeric/extended.h"

namespace numeric {

// How the planning calculation makes its sample size whole.
enum class WholeNumberRounding {
  kNearest,  // "nearest": to the nearest integer, a tie to the even one (the dialog's)
  kUp,       // "up": the smallest integer not below it
};

// "nearest" or "up", exactly; empty for any other text.
std::optional<WholeNumberRounding> FindWholeNumberRounding(std::string_view name);
std::string_view NameOf(WholeNumberRounding rounding);

// x made whole as a 32-bit signed integer: RoundToInteger or RoundUpToInteger.
// Raises EInvalidOp outside the 32-bit range, for infinities and NaNs.
std::int32_t MakeWhole(Extended x, WholeNumberRounding rounding);

}  // namespace numeric
