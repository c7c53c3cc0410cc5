// SPDX-License-Identifier: MIT
#include "grid_axis.h"

#include <algorithm>
#include <cstdint>

#include "numeric/format_fixed.h"

namespace cli {

namespace {

// At most 10^18 - 1 each, so two of them added stay below 2·10^18, well under 2^63 (about
// 9.2·10^18).
constexpr int kMostDigits = 18;  // so that every sum of two stays within 64 bits

struct Decimal {
  std::int64_t digits = 0;  // the number times 10^decimals
  int decimals = 0;
};

// "-12.50" -> {-1250, 2}; empty for anything else but an optional "-", digits and
// one optional "." with at least one digit.
std::optional<Decimal> ReadDecimal(std::string_view text) {
  Decimal value;
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  bool point = false;
  int count = 0;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      // A nineteenth digit is refused before it is added, so the accumulation never overflows.
      if (++count > kMostDigits) return std::nullopt;
      value.digits = value.digits * 10 + (c - '0');
      if (point) ++value.decimals;
    } else {
      return std::nullopt;
    }
  }
  // A bare "-", "." or "-." has no digit and is refused; "5." is accepted as 5 with no decimals.
  if (count == 0) return std::nullopt;
  // The sign is applied only after the loop, so the digits accumulate as a non-negative value.
  if (negative) value.digits = -value.digits;
  return value;
}

// Brings the value up to `decimals` places by multiplying by 10 once per missing place, refusing
// before a product would leave 64 bits; {5, 0} rescaled to 2 decimals gives 500.
std::optional<std::int64_t> Rescaled(const Decimal& value, int decimals) {
  std::int64_t digits = value.digits;
  for (int i = value.decimals; i < decimals; ++i) {
    if (digits > INT64_MAX / 10 || digits < INT64_MIN / 10) return std::nullopt;
    digits *= 10;
  }
  return digits;
}

// Every separator splits, so "a,,b" gives an empty middle part and "" gives one empty part; the
// views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t begin = 0;;) {
    const std::size_t end = text.find(separator, begin);
    parts.push_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
    if (end == std::string_view::npos) return parts;
    begin = end + 1;
  }
}

}  // namespace

GridAxis::OrProblem GridAxis::Read(std::string_view option, std::string_view text) {
  const std::string name(option);
  const std::string shown = name + " " + std::string(text);
  GridAxis axis;
  // Text with no colon is a list; each item is kept as typed and is not checked here to be a
  // number.
  if (text.find(':') == std::string_view::npos) {
    for (const std::string_view item : Split(text, ',')) {
      if (item.empty()) return {std::nullopt, shown + ": a list has no empty values"};
      axis.list_.emplace_back(item);
    }
    return {axis, {}};
  }
  const std::vector<std::string_view> parts = Split(text, ':');
  // Exactly three colon-separated parts are needed; "1:2" and "1:2:3:4" are both refused.
  if (parts.size() != 3) return {std::nullopt, shown + ": a range is FROM:TO:STEP"};
  std::optional<Decimal> numbers[3];
  for (std::size_t i = 0; i < 3; ++i) {
    numbers[i] = ReadDecimal(parts[i]);
    if (!numbers[i]) {
      return {std::nullopt, shown + ": " + std::string(parts[i]) +
                                " is not a decimal number of at most 18 digits (such as 0.5 or -2)"};
    }
  }
  // All three numbers are brought to the most decimals among them: "0.1:1:0.1" gives from 1, to 10
  // and step 1 at one decimal.
  const int decimals = std::max({numbers[0]->decimals, numbers[1]->decimals, numbers[2]->decimals});
  const auto from = Rescaled(*numbers[0], decimals);
  const auto to = Rescaled(*numbers[1], decimals);
  const auto step = Rescaled(*numbers[2], decimals);
  if (!from || !to || !step) return {std::nullopt, shown + ": the numbers have too many digits together"};
  if (*step <= 0) return {std::nullopt, shown + ": the step must be above 0"};
  if (*to < *from) return {std::nullopt, shown + ": the range is empty (FROM above TO)"};
  axis.isRange_ = true;
  axis.from_ = *from;
  axis.step_ = *step;
  // TO is counted only when a step lands on it or before it: "0.1:1:0.1" gives 9 / 1 + 1 = 10
  // values, and "0:1:0.3" gives 10 / 3 + 1 = 4 values, 0 to 0.9.
  axis.decimals_ = decimals;
  // TO - FROM is below 2^64 for any two 64-bit numbers, so unsigned arithmetic holds it.
  axis.rangeCount_ = (static_cast<std::uint64_t>(*to) - static_cast<std::uint64_t>(*from)) /
                         static_cast<std::uint64_t>(*step) + 1;
  return {axis, {}};
}

std::string_view GridAxis::At(std::uint64_t index, std::string& scratch) const {
  // A list value is a view into the axis itself; `index` must be below Count().
  if (!isRange_) return list_[index];
  // from + index × step never passes TO, so it stays within 64 bits.
  const auto value = static_cast<std::int64_t>(static_cast<std::uint64_t>(from_) + index * static_cast<std::uint64_t>(step_));
  // The unsigned sum wraps for a negative FROM and the cast back recovers it: FROM -5, STEP 3 and
  // index 2 give 1. The view returned points into `scratch` and lasts until `scratch` next
  // changes.
  scratch = numeric::FormatScaledInteger(value, decimals_);
  return scratch;
}

}  // namespace cli
