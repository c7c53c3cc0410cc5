// SPDX-License-Identifier: MIT
#include "numeric/round_to_integer.h"

#include "numeric/faults.h"
#include "numeric/round_magnitude_to_integer.h"

namespace numeric {

namespace {

constexpr std::uint64_t kLargestMagnitude = 2147483647;

}  // namespace

std::int32_t RoundToInteger(Extended x) {
  const auto magnitude = RoundMagnitudeToInteger(x);
  if (!magnitude) throw EInvalidOp();
  if (x.IsNegative()) {
    // A negative result may reach magnitude 2^31, since −2147483648 fits an int32 while
    // +2147483648 does not.
    if (*magnitude > kLargestMagnitude + 1) throw EInvalidOp();
    // Negating in 64 bits keeps the magnitude 2^31 from overflowing before the narrowing cast.
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(*magnitude));
  }
  if (*magnitude > kLargestMagnitude) throw EInvalidOp();
  return static_cast<std::int32_t>(*magnitude);
}

}  // namespace numeric
