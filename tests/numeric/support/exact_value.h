// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "numeric/extended.h"
#include "numeric/six_byte_real.h"

namespace testing_support {

// The exact decimal value of an extended number, e.g. "752.953599999658763408660888671875",
// "-0" for negative zero, "+inf", "-inf", "nan".
std::string ExactDecimal(numeric::Extended x);
std::string ExactDecimal(numeric::SixByteReal x);

// Six bytes as "81 00 00 00 00 00".
std::string HexBytes(const numeric::SixByteReal& x);

}  // namespace testing_support

namespace testing_support {

// mantissa × 2^exponent2, exactly (the mantissa must fit 64 bits, which int64 does).
numeric::Extended Dyadic(std::int64_t mantissa, int exponent2);

}  // namespace testing_support
