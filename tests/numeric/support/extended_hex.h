// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>

#include "numeric/extended.h"

namespace testing_support {

// An extended value as "SSSS:MMMMMMMMMMMMMMMM": sign and exponent, then the significand,
// in hexadecimal, as the test vectors write them.
inline std::string Hex(numeric::Extended x) {
  char text[32];
  std::snprintf(text, sizeof text, "%04X:%016llX", x.SignExponent(), static_cast<unsigned long long>(x.Significand()));
  return text;
}

}  // namespace testing_support
