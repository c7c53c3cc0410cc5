// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "numeric/extended.h"

namespace numeric {

struct ParsedDecimal {
  Extended value;
  // 0 when the whole text is a number, otherwise the 1-based position of the first
  // character that breaks the syntax (the length plus 1 when the text ends too early).
  std::int32_t errorPosition = 0;
};

// Reads a typed number: leading blanks, optional sign, digits with an optional ".",
// optional exponent part. Always delivers a value, also for a rejected text (the
// mantissa digits read so far as one integer). Raises EOverflow only.
ParsedDecimal ParseDecimal(std::string_view text);

}  // namespace numeric
