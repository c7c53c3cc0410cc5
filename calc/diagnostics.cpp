// SPDX-License-Identifier: MIT
#include "calc/diagnostics.h"

#include <cstdio>

#include "numeric/faults.h"
#include "numeric/parse_decimal.h"

namespace calc {

// A plain decimal gives 0 without being evaluated; any other text gives ParseDecimal's error
// position.
std::optional<std::int32_t> ErrorPosition(std::string_view text) {
  // A plain decimal is a number and cannot fault: no need to work out its value.
  if (numeric::parse_decimal::PlainDecimal plain; numeric::parse_decimal::ScanPlainDecimal(text, plain)) return 0;
  try {
    return numeric::ParseDecimal(text).errorPosition;
  } catch (const fault::Fault&) {
    return std::nullopt;
  }
}

std::string NotANumber(std::string_view input, std::string_view text, std::int32_t position) {
  return std::string(input) + " " + Quoted(text) + " is not a number (position " +
         std::to_string(position) + ")";
}

std::optional<std::string> DesignEffectWarning(std::string_view text) {
  const std::optional<std::int32_t> position = ErrorPosition(text);
  // No warning for a number (position 0) or for an overflow, which the calculation itself faults
  // on.
  if (!position || *position == 0) return std::nullopt;
  return "warning: " + NotANumber("design_effect", text, *position);
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\r') {
      quoted += "\\r";
    } else if (c == '\t') {
      quoted += "\\t";
    } else if (code < 0x20 || code == 0x7F) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", code);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  return quoted;
}

}  // namespace calc
