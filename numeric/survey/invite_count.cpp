// SPDX-License-Identifier: MIT
#include "numeric/invite_count.h"

namespace numeric {

std::int64_t InviteCount(std::int64_t sampleSize, std::int32_t rateHundredths) {
  const std::int64_t needed = std::int64_t{10000} * sampleSize;
  const std::int64_t quotient = needed / rateHundredths;  // toward zero
  const bool remainder = needed % rateHundredths != 0;
  return quotient + (remainder && needed > 0 ? 1 : 0);  // toward zero is up below zero
}

}  // namespace numeric
