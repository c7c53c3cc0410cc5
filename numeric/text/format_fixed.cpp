// SPDX-License-Identifier: MIT
#include "numeric/format_fixed.h"

#include <array>

namespace numeric {

namespace {

// Any 64-bit integer fits 19 digits, so up to 18 of them can be decimals.
constexpr int kMostScaledDecimals = 18;

constexpr int kMostDecimals = 4;
constexpr std::array<std::uint32_t, kMostDecimals + 1> kPowersOfTen = {1, 10, 100, 1000, 10000};
constexpr std::uint64_t kLargestMagnitude = (std::uint64_t{1} << 63) - 1;

// A 128-bit natural number in two words: wide enough for a significand times 10^4.
struct TwoWords {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

TwoWords MultiplyBySmall(std::uint64_t a, std::uint32_t factor) {
  const std::uint64_t lowProduct = (a & 0xFFFFFFFF) * factor;  // below 2^46
  const std::uint64_t highProduct = (a >> 32) * factor;        // below 2^46
  const std::uint64_t low = lowProduct + (highProduct << 32);
  return {(highProduct >> 32) + (low < lowProduct ? 1 : 0), low};
}

// x >> n for n from 1 to 127.
TwoWords ShiftRight(TwoWords x, int n) {
  if (n >= 64) return {0, x.high >> (n - 64)};
  return {x.high >> n, (x.low >> n) | (x.high << (64 - n))};
}

// Whether any of the bits 0 to n - 1 is set, n from 0 to 127.
bool AnyBitBelow(TwoWords x, int n) {
  if (n < 64) return (x.low & ((std::uint64_t{1} << n) - 1)) != 0;
  return x.low != 0 || (x.high & ((std::uint64_t{1} << (n - 64)) - 1)) != 0;
}

bool BitAt(TwoWords x, int n) { return ((n >= 64 ? x.high >> (n - 64) : x.low >> n) & 1) != 0; }

// product / 2^shift rounded half to even, shift from 1 to 127.
TwoWords RoundedQuotient(TwoWords product, int shift) {
  const TwoWords whole = ShiftRight(product, shift);
  const bool half = BitAt(product, shift - 1);
  const bool up = half && (AnyBitBelow(product, shift - 1) || (whole.low & 1) != 0);
  if (!up) return whole;
  return {whole.high + (whole.low == ~std::uint64_t{0} ? 1 : 0), whole.low + 1};
}

// |x| × 10^decimals rounded half to even, when below 2^63.
std::optional<std::uint64_t> ScaledMagnitude(Extended x, int decimals) {
  if (x.Significand() == 0) return 0;
  // |x| = significand × 2^binaryExponent; a biased exponent of 0 scales as 1 does.
  const int biased = x.BiasedExponent() == 0 ? 1 : x.BiasedExponent();
  const int binaryExponent = biased - Extended::kBias - 63;
  const TwoWords product = MultiplyBySmall(x.Significand(), kPowersOfTen[static_cast<std::size_t>(decimals)]);
  TwoWords scaled;
  if (binaryExponent >= 0) {
    if (binaryExponent >= 63 || product.high != 0 || product.low > (kLargestMagnitude >> binaryExponent)) {
      return std::nullopt;
    }
    scaled.low = product.low << binaryExponent;
  } else if (binaryExponent <= -79) {
    return 0;  // the product is below 2^78, so below half of 2^-binaryExponent
  } else {
    scaled = RoundedQuotient(product, -binaryExponent);
  }
  if (scaled.high != 0 || scaled.low > kLargestMagnitude) return std::nullopt;
  return scaled.low;
}

}  // namespace

std::optional<std::int64_t> ScaledToDecimals(Extended x, int decimals) {
  if (!x.IsFinite() || decimals < 0 || decimals > kMostDecimals) return std::nullopt;
  const auto magnitude = ScaledMagnitude(x, decimals);
  if (!magnitude) return std::nullopt;
  const auto value = static_cast<std::int64_t>(*magnitude);
  return x.IsNegative() ? -value : value;
}

std::string FormatScaledInteger(std::int64_t scaled, int decimals) {
  if (decimals < 0 || decimals > kMostScaledDecimals) return "";
  // The magnitude is taken unsigned so that the most negative value has one.
  std::uint64_t magnitude = scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
  std::array<char, 24> text;  // 19 digits, a point and a sign at most, written from the end
  std::size_t first = text.size();
  for (int place = 0; magnitude != 0 || place <= decimals; ++place, magnitude /= 10) {
    if (place == decimals && decimals > 0) text[--first] = '.';
    text[--first] = static_cast<char>('0' + magnitude % 10);
  }
  if (scaled < 0) text[--first] = '-';
  return std::string(text.data() + first, text.size() - first);
}

std::string FormatFixed(Extended x, int decimals) {
  const auto scaled = ScaledToDecimals(x, decimals);
  return scaled ? FormatScaledInteger(*scaled, decimals) : "";
}

std::string FormatFixedTrimmed(Extended x, int decimals) {
  std::string text = FormatFixed(x, decimals);
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace numeric
