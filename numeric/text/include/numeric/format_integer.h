// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace numeric {

// "-" for a negative value, then the decimal digits without leading zeros; "0" for
// zero. -2147483648 gives "-2147483648", 11 characters.
std::string FormatInteger(std::int32_t value);

}  // namespace numeric
