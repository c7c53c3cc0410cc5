// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace numeric {

// The number to invite so that, at a response rate of R percent, n respond: the
// smallest whole m with m · R >= 100 · n. With R held exactly as h hundredths of a
// percent (R = h / 100, 1 <= h <= 10000) that is m · h >= 10000 · n, so
//   m = ceiling(10000 · n / h)
// in exact 64-bit integers (for any |n| < 2^49, as a 32-bit size or a total of whole
// clusters is): no extended arithmetic and no
// rounded division, so 80 at 80 % is exactly 100. A whole n of 0 or below gives the
// same rule's answer (0, or the ceiling of a negative quotient).
std::int64_t InviteCount(std::int64_t sampleSize, std::int32_t rateHundredths);

}  // namespace numeric
