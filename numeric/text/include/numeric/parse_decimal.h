// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "numeric/extended.h"
#include "numeric/power_of_ten_tables.h"
#include "numeric/small_integers.h"

namespace numeric {

struct ParsedDecimal {
  Extended value;
  // 0 when the whole text is a number, otherwise the 1-based position of the first
  // character that breaks the syntax (the length plus 1 when the text ends too early).
  std::int32_t errorPosition = 0;
};

namespace parse_decimal {

// The form nearly every typed number has: digits with at most one point, nothing
// else, and at most 19 digits, so that the whole of them stays within 64 bits. It is
// read straight; the full grammar gives the same value for it.
inline constexpr std::size_t kMaxPlainDigits = 19;

struct PlainDecimal {
  std::uint64_t whole = 0;         // the digits as one integer
  std::size_t fractionDigits = 0;  // how many of them follow the point
};

// Whether `text` has the plain form, and its digits in `plain` when it has.
inline bool ScanPlainDecimal(std::string_view text, PlainDecimal& plain) {
  if (text.empty() || text.size() > kMaxPlainDigits + 1) return false;
  std::uint64_t whole = 0;
  std::size_t pointAt = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto digit = static_cast<unsigned>(text[i] - '0');
    if (digit < 10) {
      whole = whole * 10 + digit;
    } else if (text[i] == '.' && pointAt == text.size()) {
      pointAt = i;
    } else {
      return false;
    }
  }
  const bool hasPoint = pointAt != text.size();
  const std::size_t digits = text.size() - (hasPoint ? 1 : 0);
  if (digits == 0 || digits > kMaxPlainDigits) return false;
  plain = {whole, hasPoint ? text.size() - 1 - pointAt : 0};
  return true;
}

// The value of a text of the plain form; false for any other text. The value comes
// back through `value`: an optional would be put together in memory and read back at
// once, a stalled load.
inline bool ReadPlainDecimal(std::string_view text, Extended& value) {
  PlainDecimal plain;
  if (!ScanPlainDecimal(text, plain)) return false;
  // At most 19 decimals: one division by their power of ten, the step the scaling
  // takes for so few.
  value = SmallIntegerValue(plain.whole);
  if (plain.fractionDigits != 0) value = value / kSmallPowersOfTen[plain.fractionDigits];
  return true;
}

// The whole grammar, for any text.
ParsedDecimal ParseAnyDecimal(std::string_view text);

}  // namespace parse_decimal

// Reads a typed number: leading blanks, optional sign, digits with an optional ".",
// optional exponent part. Always delivers a value, also for a rejected text (the
// mantissa digits read so far as one integer). Raises EOverflow only. Inline for the
// plain form, which then costs its caller no call.
inline ParsedDecimal ParseDecimal(std::string_view text) {
  if (Extended plain; parse_decimal::ReadPlainDecimal(text, plain)) return ParsedDecimal{plain, 0};
  return parse_decimal::ParseAnyDecimal(text);
}

}  // namespace numeric
