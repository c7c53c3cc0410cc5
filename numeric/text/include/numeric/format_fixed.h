// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "numeric/extended.h"

namespace numeric {

// x × 10^decimals rounded half to even to a whole number, exactly (no extended
// operation); empty when it does not fit 63 bits, or x is not finite. decimals 0 to 4.
std::optional<std::int64_t> ScaledToDecimals(Extended x, int decimals);

// The exact decimal text of x rounded half to even to `decimals` decimals, always
// with that many ("0.50", "7"). FormatFixedTrimmed drops trailing zeros and then a
// bare point ("1.38", "2"). Both give "" where ScaledToDecimals is empty. A value that
// rounds to zero has no sign ("0.00" for -0.001).
std::string FormatFixed(Extended x, int decimals);
std::string FormatFixedTrimmed(Extended x, int decimals);

// The text of scaled / 10^decimals with exactly `decimals` decimals: (50, 2) gives
// "0.50", (-7, 0) "-7". FormatFixed writes its rounded value with it, the grid its
// ranges' values and the web page its maximum errors. "" for decimals outside 0 to 18.
std::string FormatScaledInteger(std::int64_t scaled, int decimals);

}  // namespace numeric
