/*
 * Appends CSV fields to a string. A field is quoted only when it contains a comma, a quote, CR or
 * LF, or when it starts or ends with a space or tab. Quoted fields go through libcsv's csv_write
 * into room reserved at the end of the string.
 */
#include "cli/csv_writer.h"

#include <csv.h>

namespace cli {

namespace {

bool NeedsQuotes(std::string_view field) {
  // An empty field is written as nothing at all.
  if (field.empty()) return false;
  if (field.front() == ' ' || field.front() == '\t' || field.back() == ' ' || field.back() == '\t') {
    return true;
  }
  return field.find_first_of(",\"\r\n") != std::string_view::npos;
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

}  // namespace cli
