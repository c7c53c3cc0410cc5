// SPDX-License-Identifier: MIT
#include "numeric/response_rate.h"

namespace numeric {

namespace {

constexpr std::int64_t kHundredPercent = 10000;  // in hundredths
constexpr std::size_t kMostDecimals = 2;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ResponseRate ParseResponseRate(std::string_view text) {
  using Problem = ResponseRate::Problem;
  // Digits are added only while the value is at most 10000, so it stays below 100010 and cannot
  // overflow.
  std::int64_t hundredths = 0;  // saturates above 100 %, which is out of range anyway
  std::size_t digits = 0;
  std::size_t decimals = 0;
  bool point = false;
  for (const char c : text) {
    // Only the first point is accepted. A second one fails the digit test and gives kNotANumber.
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!IsDigit(c)) return {Problem::kNotANumber, 0};
    ++digits;
    if (point && ++decimals > kMostDecimals) continue;
    if (hundredths <= kHundredPercent) hundredths = hundredths * 10 + (c - '0');
  }
  // Text with no digits, such as "" or ".", is not a number.
  if (digits == 0) return {Problem::kNotANumber, 0};
  if (decimals > kMostDecimals) return {Problem::kTooManyDecimals, 0};
  // The value is padded out to hundredths. For example "12.5" gives 125, then 1250, and "100"
  // gives 10000.
  for (std::size_t missing = decimals; missing < kMostDecimals; ++missing) {
    if (hundredths <= kHundredPercent) hundredths *= 10;
  }
  if (hundredths == 0 || hundredths > kHundredPercent) return {Problem::kOutOfRange, 0};
  return {Problem::kNone, static_cast<std::int32_t>(hundredths)};
}

}  // namespace numeric
