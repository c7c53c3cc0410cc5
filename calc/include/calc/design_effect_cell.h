// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "numeric/six_byte_real.h"

namespace calc {

// The computed_design_effect cell: a stored design effect with at most four decimals,
// trailing zeros dropped ("1.38"). One writer for every calculation and face that shows it.
std::string DesignEffectCell(numeric::SixByteReal designEffect);

}  // namespace calc
