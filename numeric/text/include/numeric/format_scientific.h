// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "numeric/extended.h"

namespace numeric {

// A fixed 23-character scientific text: sign position ("-" or a blank), 15
// significant digits with "." after the first, "E", the exponent's sign and four
// exponent digits, e.g. " 1.50000000000000E+0000". Infinities give "+Inf"/"-Inf"
// and NaNs "Nan", preceded by blanks to 23 characters. Never fails.
std::string FormatScientific(Extended x);

}  // namespace numeric
