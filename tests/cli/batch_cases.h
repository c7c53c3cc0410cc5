// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace cli_test {

// One input of `samplesize-calc --batch` and what the program gives for it.
struct BatchCase {
  std::string name;
  std::string input;
  std::string out;
  std::string err;
  int exitCode;
};

// As a spreadsheet saves it: CR LF, quoted fields with commas, quotes and line
// breaks, the columns in another order, an extra column, no design_effect column.
const BatchCase& SpreadsheetFile();
const std::vector<BatchCase>& DesignEffectCases();
const std::vector<BatchCase>& TextCases();
// Malformed rows, reported with the line they start on.
const std::vector<BatchCase>& MalformedRowCases();
// LF, CR LF and CR, alone, mixed and inside quotes, around malformed rows.
const std::vector<BatchCase>& LineEndCases();
const std::vector<BatchCase>& RefusedHeaderCases();
const std::vector<BatchCase>& HeaderOnlyCases();
// Rows beyond the size limit: 3 MiB of input.
const BatchCase& OverlongRows();

// Every case above but the overlong rows.
std::vector<BatchCase> SmallBatchCases();

}  // namespace cli_test
