// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace calc {

// Whether a field is written in quotes: for a comma, a quote or a line break, and also
// for a leading or trailing blank, which some readers would strip.
bool CsvFieldNeedsQuotes(std::string_view field);
// The same for a field known to hold no comma, quote or line break. Inline: every field
// of a plain row passes here.
inline bool CsvPlainFieldNeedsQuotes(std::string_view field) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  return !field.empty() && (blank(field.front()) || blank(field.back()));
}

// Appends one field in CSV: as it is when it needs no quotes, otherwise in double
// quotes with its quotes doubled.
void AppendCsvField(std::string& out, std::string_view field);

// Appends fields separated by commas; the caller ends the row.
void AppendCsvFields(std::string& out, std::span<const std::string_view> fields);

}  // namespace calc
