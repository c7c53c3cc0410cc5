// SPDX-License-Identifier: MIT
#include "exact_value.h"

#include <cstdio>

#include "big_natural.h"

namespace testing_support {

// NaN is tested before anything else, and infinity before the zero test. A zero of either sign is
// caught by its zero significand, so negative zero prints as "-0".
std::string ExactDecimal(numeric::Extended x) {
  if (x.IsNaN()) return "nan";
  const std::string sign = x.IsNegative() ? "-" : "";
  if (x.IsInfinity()) return x.IsNegative() ? "-inf" : "+inf";
  if (x.Significand() == 0) return sign + "0";

  // x = significand × 2^binaryExponent; a denormal has the exponent of biased 1.
  const int biased = x.BiasedExponent() == 0 ? 1 : x.BiasedExponent();
  // The integer bit is significand bit 63, so the value is significand × 2^(biased - bias - 63).
  // For example, 1 is 2^63 × 2^-63.
  const int binaryExponent = biased - numeric::Extended::kBias - 63;
  BigNatural magnitude(x.Significand());
  if (binaryExponent >= 0) return sign + magnitude.ShiftLeft(static_cast<std::size_t>(binaryExponent)).Decimal();

  // significand / 2^f = significand × 5^f / 10^f
  const auto fractionDigits = static_cast<std::size_t>(-binaryExponent);
  // significand × 5^f equals value × 10^f, an integer, so its decimal digits carry the point f
  // places from the right. For 0.5, f = 64 and 2^63 × 5^64 = 5 × 10^63.
  for (std::size_t i = 0; i < fractionDigits; ++i) magnitude.MultiplyBy(5);
  const std::string digits = magnitude.Decimal();
  // Zeros are padded on the left until at least one digit stands before the point: "5" and 63
  // zeros (64 digits) become "0" plus those digits, which trims to "0.5".
  const std::string padded =
      digits.size() > fractionDigits ? digits : std::string(fractionDigits - digits.size() + 1, '0') + digits;
  const std::size_t pointAt = padded.size() - fractionDigits;
  std::string fraction = padded.substr(pointAt);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return sign + padded.substr(0, pointAt) + (fraction.empty() ? "" : "." + fraction);
}

// The six-byte value is widened exactly, then printed as an extended value.
std::string ExactDecimal(numeric::SixByteReal x) { return ExactDecimal(numeric::ToExtended(x)); }

// Each byte prints as two uppercase hex digits, in the order Bytes() gives them, separated by
// spaces.
std::string HexBytes(const numeric::SixByteReal& x) {
  std::string text;
  for (const auto byte : x.Bytes()) {
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X", byte);
    if (!text.empty()) text.push_back(' ');
    text += hex;
  }
  return text;
}

}  // namespace testing_support

namespace testing_support {

// The magnitude is normalised so its top set bit is bit 63, with exponent field bias + top +
// exponent2. For example, Dyadic(3, -1) has top = 1, significand 0xC000000000000000 and field
// kBias, which is 1.5. Negating through unsigned keeps INT64_MIN within range.
numeric::Extended Dyadic(std::int64_t mantissa, int exponent2) {
  if (mantissa == 0) return numeric::Extended();
  const bool negative = mantissa < 0;
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(mantissa) : static_cast<std::uint64_t>(mantissa);
  int top = 63;
  while (((magnitude >> top) & 1) == 0) --top;
  magnitude <<= (63 - top);
  return numeric::Extended::FromFields(negative, static_cast<std::uint16_t>(numeric::Extended::kBias + top + exponent2),
                                       magnitude);
}

}  // namespace testing_support
