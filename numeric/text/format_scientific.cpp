// SPDX-License-Identifier: MIT
#include "numeric/format_scientific.h"

#include <array>
#include <cstdint>

#include "numeric/round_magnitude_to_integer.h"
#include "numeric/power_of_ten_tables.h"
#include "numeric/scale_by_power_of_ten.h"

namespace numeric {

namespace {

// The width is a sign, one digit, a point, 14 digits, "E", an exponent sign and 4 exponent digits,
// which makes 23.
constexpr std::size_t kTextLength = 23;
constexpr std::size_t kSignificantDigits = 15;
constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000ULL;

// NaN and the infinities are right-aligned to the same width as a number.
std::string PadLeft(const char* text) {
  std::string padded(text);
  return std::string(kTextLength - padded.size(), ' ') + padded;
}

// This rounds toward negative infinity, so −5 / 4 gives −2 where plain division gives −1.
int FloorDiv(int numerator, int denominator) {
  const int quotient = numerator / denominator;
  return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1 : quotient;
}

struct Digits {
  int lead = 0;                    // 0 or 1, the digit left of d1
  std::array<int, 19> d{};         // d[1] .. d[18]; d[0] unused
};

// Brings a = |x| to 0 or into [1, 16), adding the powers of ten taken out to `exponent`.
Extended Normalize(Extended a, int& exponent) {
  while (!a.IsZero()) {
    const int e2 = a.BiasedExponent() - Extended::kBias;
    // 1233 / 4096 is just below log10(2) ≈ 0.30103. The loop repeats because one scaling can leave
    // a remainder with a nonzero k.
    const int k = FloorDiv(e2 * 1233, 4096);  // just below e2 × log10(2)
    if (k == 0) break;
    exponent += k;
    a = ScaleByPowerOfTen(a, -k);
  }
  return a;
}

// 18 digits of a × 10^17, rounded at d16 into d15.
Digits EighteenDigits(Extended a) {
  // With a in [1, 16), a × 10^17 is below 1.6 × 10^18, so at most one extra leading digit can
  // appear.
  std::uint64_t m = RoundMagnitudeToInteger(a * kSmallPowersOfTen[17]).value_or(0);
  Digits digits;
  if (m >= kTenTo18) {
    digits.lead = 1;
    m -= kTenTo18;
  }
  for (std::size_t i = 18; i >= 1; --i, m /= 10) digits.d[i] = static_cast<int>(m % 10);
  // Rounding is half up at d16. A carry clears trailing 9s, and if d1 to d15 are all 9 it raises
  // the lead digit.
  if (digits.d[16] >= 5) {
    std::size_t i = 15;
    for (; i >= 1 && digits.d[i] == 9; --i) digits.d[i] = 0;
    if (i >= 1) {
      ++digits.d[i];
    } else {
      ++digits.lead;
    }
  }
  return digits;
}

}  // namespace

std::string FormatScientific(Extended x) {
  if (x.IsNaN()) return PadLeft("Nan");
  if (x.IsInfinity()) return PadLeft(x.IsNegative() ? "-Inf" : "+Inf");

  int exponent = 0;
  const Digits digits = EighteenDigits(Normalize(x.Abs(), exponent));

  std::array<int, kSignificantDigits> significant{};
  // A lead digit means the value had 16 digits before the point here, so it becomes the first
  // significant digit and the exponent rises by one.
  if (digits.lead != 0) {
    significant[0] = digits.lead;
    for (std::size_t i = 1; i < kSignificantDigits; ++i) significant[i] = digits.d[i];
    ++exponent;
  } else {
    for (std::size_t i = 0; i < kSignificantDigits; ++i) significant[i] = digits.d[i + 1];
  }

  std::string text;
  text.reserve(kTextLength);
  // A nonnegative value, zero included, shows a space where the sign goes. Zero prints as all zero
  // digits with exponent +0000.
  text.push_back(x.IsNegative() ? '-' : ' ');
  text.push_back(static_cast<char>('0' + significant[0]));
  text.push_back('.');
  for (std::size_t i = 1; i < kSignificantDigits; ++i) text.push_back(static_cast<char>('0' + significant[i]));
  text.push_back('E');
  text.push_back(exponent < 0 ? '-' : '+');
  const int magnitude = exponent < 0 ? -exponent : exponent;
  // The exponent is always four digits, for example 5 becomes "+0005".
  for (int divisor = 1000; divisor >= 1; divisor /= 10) text.push_back(static_cast<char>('0' + magnitude / divisor % 10));
  return text;
}

}  // namespace numeric
