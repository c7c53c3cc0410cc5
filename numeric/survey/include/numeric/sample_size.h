// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "numeric/result_text.h"

namespace numeric {

// The result text when one of the three typed inputs is not a number.
inline constexpr std::string_view kErrorText = "ERROR";

// Turns the four texts of the dialog into the sample size, written into `result`:
// "ERROR" when one of the three typed inputs is not a number, otherwise a whole
// number of at most 10 characters. The result text is emptied first and then
// written and read back in a fixed order, so that after a fault (EOverflow,
// EZeroDivide, EInvalidOp) it holds what it held at that moment.
void CalculateSampleSize(std::string_view populationText, std::string_view prevalenceText,
                         std::string_view maximumErrorText, std::string_view designEffectText,
                         ResultText& result);

}  // namespace numeric
