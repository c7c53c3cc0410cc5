// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace calc {

// Appends one field in CSV: as it is when it needs no quotes, otherwise in double
// quotes with its quotes doubled. Quotes are needed for a comma, a quote or a line
// break, and also for a leading or trailing blank, which some readers would strip.
void AppendCsvField(std::string& out, std::string_view field);

// Appends fields separated by commas; the caller ends the row.
void AppendCsvFields(std::string& out, std::span<const std::string_view> fields);

}  // namespace calc
