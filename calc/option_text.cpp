// SPDX-License-Identifier: MIT
#include "calc/option_text.h"

#include "calc/diagnostics.h"
#include "fault/fault.h"
#include "numeric/parse_decimal.h"

namespace calc {

// A nonzero error position marks text outside the grammar. Empty text is refused even if the parse
// reports no error.
std::optional<numeric::SixByteReal> ReadDecimalText(std::string_view text) {
  try {
    const numeric::ParsedDecimal parsed = numeric::ParseDecimal(text);
    if (parsed.errorPosition != 0 || text.empty()) return std::nullopt;
    return numeric::ToSixByteReal(parsed.value);
  } catch (const fault::Fault&) {
    return std::nullopt;  // beyond the six-byte range: no value that any option allows
  }
}

std::optional<std::int64_t> ReadWholeText(std::string_view text) {
  constexpr std::size_t kMostDigits = 18;
  // With at most 18 digits, value * 10 + digit stays below 10^18, well within int64. Empty text is
  // refused.
  if (text.empty() || text.size() > kMostDigits) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string ShownValue(std::string_view text) {
  if (text.empty()) return Quoted(text);
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    // The value is quoted when it holds a space or control byte, a non-ASCII byte, a quote, a
    // backslash or a comma. For example, 72,5 is shown quoted.
    if (code <= 0x20 || code >= 0x7F || c == '"' || c == '\\' || c == ',') return Quoted(text);
  }
  return std::string(text);
}

}  // namespace calc
