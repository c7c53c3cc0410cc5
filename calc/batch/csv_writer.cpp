// SPDX-License-Identifier: MIT
#include "batch/csv_writer.h"

#include <csv.h>

namespace calc {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool NeedsQuotes(std::string_view field) {
  if (field.empty()) return false;
  if (IsBlank(field.front()) || IsBlank(field.back())) return true;
  for (const char c : field) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view field) {
  if (!NeedsQuotes(field)) {
    out.append(field);
    return;
  }
  const std::size_t start = out.size();
  const std::size_t room = 2 * field.size() + 2;  // every character a quote, and the outer pair
  out.resize(start + room);
  const std::size_t written = csv_write(out.data() + start, room, field.data(), field.size());
  out.resize(start + written);
}

void AppendCsvFields(std::string& out, std::span<const std::string_view> fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i != 0) out += ',';
    AppendCsvField(out, fields[i]);
  }
}

}  // namespace calc
