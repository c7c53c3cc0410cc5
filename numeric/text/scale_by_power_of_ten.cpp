// SPDX-License-Identifier: MIT
#include "numeric/scale_by_power_of_ten.h"

#include "numeric/power_of_ten_tables.h"

namespace numeric {

namespace {

constexpr std::int32_t kScaleLimit = 5120;

}  // namespace

Extended ScaleByPowerOfTen(Extended v, std::int32_t n) {
  if (n == 0) return v;
  if (n >= kScaleLimit) return Extended::Infinity(false);
  if (n <= -kScaleLimit) return Extended();

  // Splits |n| as a + 32b + 512c, one table index each: n = 1234 gives a = 18, b = 6, c = 2 (18 +
  // 192 + 1024), and |n| < 5120 keeps c at most 9.
  const std::uint32_t m = static_cast<std::uint32_t>(n < 0 ? -n : n);
  const std::size_t a = m % 32;
  const std::size_t b = (m / 32) % 16;
  const std::size_t c = m / 512;
  // The sign of n, not of m, picks multiplication or true division for every step.
  const auto step = [n](Extended x, Extended power) { return n > 0 ? x * power : x / power; };

  v = step(v, kSmallPowersOfTen[a]);
  if (b != 0) v = step(v, kMiddlePowersOfTen[b]);
  if (c != 0) v = step(v, kLargePowersOfTen[c]);
  return v;
}

}  // namespace numeric
