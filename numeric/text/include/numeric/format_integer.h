// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace numeric {

// "-" for a negative value, then the decimal digits without leading zeros; "0" for
// zero. -2147483648 gives "-2147483648", 11 characters.
std::string FormatInteger(std::int32_t value);

// The same text, written into `buffer` and viewed there, for a caller that passes it
// on at once and so needs no string of its own.
using IntegerBuffer = std::array<char, 11>;
std::string_view FormatInteger(std::int32_t value, IntegerBuffer& buffer);

}  // namespace numeric
