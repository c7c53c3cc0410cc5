// SPDX-License-Identifier: MIT
#include "batch/csv_writer.h"

#include <csv.h>

#include <array>

namespace calc {

namespace {

// The bytes that need quotes wherever they stand, looked up rather than compared one
// by one: every field of every row passes here.
constexpr std::array<bool, 256> kQuotedBytes = [] {
  std::array<bool, 256> quoted{};
  for (const unsigned char c : {',', '"', '\r', '\n'}) quoted[c] = true;
  return quoted;
}();

}  // namespace

bool CsvFieldNeedsQuotes(std::string_view field) {
  if (CsvPlainFieldNeedsQuotes(field)) return true;
  bool quoted = false;
  for (const char c : field) quoted |= kQuotedBytes[static_cast<unsigned char>(c)];
  return quoted;
}

void AppendCsvField(std::string& out, std::string_view field) {
  if (field.empty()) return;  // most added cells of most rows
  if (!CsvFieldNeedsQuotes(field)) {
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
