// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "numeric/extended.h"

namespace numeric {

// The design effect moves in steps of 0.5 between "1.0" and "9.5"; at a bound the
// same text comes back.
std::string StepDesignEffectUp(std::string_view text);
std::string StepDesignEffectDown(std::string_view text);

// The three-character text of a design effect: units digit, ".", tenths digit.
std::string FormatDesignEffect(Extended value);

}  // namespace numeric
