// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/calculation_description.h"
#include "calc/output_columns.h"

namespace calc {

// Where the calculation's inputs are among a batch file's columns.
struct BatchColumns {
  std::size_t count = 0;  // fields in every row
  std::size_t population = 0;
  std::size_t prevalence = 0;
  std::size_t maximumError = 0;  // or the sample size, for a margin
  std::optional<std::size_t> designEffect;  // absent: "1.0" for every row
};

struct BatchColumnsOrProblem {
  std::optional<BatchColumns> columns;
  std::string problem;  // why the header cannot be used
};

// A header field as a column name: blanks around it dropped, and in the first field
// a byte-order mark before it.
std::string_view BatchColumnName(std::string_view field, bool first);

// Reads the header row for `calculation`. Names are matched exactly, ignoring blanks
// around them and a byte-order mark before the first. Each input column must appear
// once; a column named like one in `added` is refused, since the output adds it.
BatchColumnsOrProblem FindBatchColumns(std::span<const std::string_view> header,
                                       const CalculationDescription& calculation, ColumnSet added);

}  // namespace calc
