// SPDX-License-Identifier: MIT
#include "numeric/parse_decimal.h"

#include <array>
#include <cstdint>
#include <limits>

#include "numeric/scale_by_power_of_ten.h"
#include "numeric/small_integers.h"

namespace numeric {

namespace {

constexpr Extended kTen = SmallIntegerValue(10);
constexpr std::array<Extended, 10> kDigitValues = {
    SmallIntegerValue(0), SmallIntegerValue(1), SmallIntegerValue(2), SmallIntegerValue(3),
    SmallIntegerValue(4), SmallIntegerValue(5), SmallIntegerValue(6), SmallIntegerValue(7),
    SmallIntegerValue(8), SmallIntegerValue(9)};

// Exponent digits are gathered exactly, in 64 bits, up to this magnitude and no
// further, and n = e - k is then clamped to the 32-bit range. Any exponent this large
// already drives the scaling far past its limits of +-5120, so an exponent part beyond
// the 32-bit range still gives infinity or zero, as an unbounded exponent would, without
// a fault and without the wrap-around of a 32-bit accumulator.
constexpr std::int64_t kExponentCap = 100'000'000'000'000'000;

constexpr std::uint64_t kMaxWhole = std::numeric_limits<std::uint64_t>::max();

// Whether whole × 10 + digit stays within 64 bits, without a division per digit.
bool StaysWhole(std::uint64_t whole, unsigned digit) {
  return whole < kMaxWhole / 10 || (whole == kMaxWhole / 10 && digit <= kMaxWhole % 10);
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
unsigned DigitOf(char ch) { return static_cast<unsigned>(ch - '0'); }

// 1-based position of the character at `index` (or length + 1 at the end of the text).
std::int32_t PositionOf(std::size_t index) {
  constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
  return static_cast<std::int32_t>(index < kMax ? index + 1 : kMax);
}

std::int32_t ClampToInt32(std::int64_t n) {
  if (n > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (n < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(n);
}

}  // namespace

ParsedDecimal parse_decimal::ParseAnyDecimal(std::string_view text) {
  const std::size_t length = text.size();
  std::size_t i = 0;
  // The mantissa digits gather in `whole`, exactly, while the value stays below 2^64:
  // each product by ten and sum with a digit is then exact, so it is what the rounded
  // extended steps give. From the first digit that would leave 64 bits, `accumulator`
  // takes over with those steps.
  std::uint64_t whole = 0;
  bool inWhole = true;
  Extended accumulator;
  const auto mantissa = [&] { return inWhole ? SmallIntegerValue(whole) : accumulator; };
  // A rejected text returns the mantissa digits read so far, unsigned and unscaled.
  const auto reject = [&](std::size_t index) { return ParsedDecimal{mantissa(), PositionOf(index)}; };

  while (i < length && text[i] == ' ') ++i;
  bool negative = false;
  if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == length) return reject(i);

  std::int64_t fractionDigits = 0;
  bool seenPoint = false;
  for (; i < length; ++i) {
    if (IsDigit(text[i])) {
      const unsigned digit = DigitOf(text[i]);
      if (inWhole && StaysWhole(whole, digit)) {
        whole = whole * 10 + digit;
      } else {
        if (inWhole) accumulator = SmallIntegerValue(whole);
        inWhole = false;
        accumulator = accumulator * kTen;
        accumulator = accumulator + kDigitValues[digit];
      }
      if (seenPoint) ++fractionDigits;
    } else if (text[i] == '.' && !seenPoint) {
      seenPoint = true;
    } else {
      break;
    }
  }

  std::int64_t exponent = 0;
  if (i < length && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    if (i == length || !IsDigit(text[i])) return reject(i);
    for (; i < length && IsDigit(text[i]); ++i) {
      if (exponent < kExponentCap) exponent = exponent * 10 + DigitOf(text[i]);
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != length) return reject(i);

  const Extended value = ScaleByPowerOfTen(mantissa(), ClampToInt32(exponent - fractionDigits));
  return ParsedDecimal{negative ? value.Negated() : value, 0};
}

}  // namespace numeric
