// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/six_byte_real.h"

namespace calc {

// The base grammars of option values; each option adds its own limits by name.
//   decimal  the whole text accepted by ParseDecimal, stored as a six-byte real
//   whole    decimal digits only, at most 18 of them
// Empty for a text outside the grammar (and for a decimal beyond the six-byte range).
std::optional<numeric::SixByteReal> ReadDecimalText(std::string_view text);
std::optional<std::int64_t> ReadWholeText(std::string_view text);

// A value as the user wrote it: bare when that reads unambiguously, else quoted.
std::string ShownValue(std::string_view text);

}  // namespace calc
