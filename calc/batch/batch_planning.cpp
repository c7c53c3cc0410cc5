// SPDX-License-Identifier: MIT
#include "batch/batch_planning.h"

#include "batch/batch_columns.h"

namespace calc {

PlanningColumnsOrProblem FindPlanningColumns(std::span<const std::string_view> header) {
  PlanningColumnsOrProblem found;
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string_view name = BatchColumnName(header[i], i == 0);
    for (std::size_t input = 0; input < kOptionInputs.size(); ++input) {
      // An option input with an empty column name has no column and is skipped.
      if (kOptionInputs[input].column.empty() || name != kOptionInputs[input].column) continue;
      std::optional<std::size_t>& index = found.columns.indices[input];
      // A duplicate stops the search and returns the columns found so far along with the problem.
      if (index) {
        found.problem = "the column \"" + std::string(name) + "\" appears twice";
        return found;
      }
      index = i;
    }
  }
  return found;
}

namespace {

// Options as a column present could make them, for the columns a file adds.
PlanningOptions WithEveryColumnGiven(const PlanningColumns& columns, PlanningOptions options) {
  // A name not among kOptionInputs counts as absent.
  const auto present = [&columns](std::string_view name) {
    for (std::size_t input = 0; input < kOptionInputs.size(); ++input) {
      if (kOptionInputs[input].column == name) return columns.indices[input].has_value();
    }
    return false;
  };
  // Each present column sets its option as a row could, so that calculation.columns sees the
  // columns such rows would add.
  if (present("response_rate")) options.responseRate = 10000;
  if (present("method")) options.method = numeric::SizeMethod::kCoverage;
  // Any of the three cluster columns brings in an icc and a cluster size together.
  if (present("icc") || present("cluster_size") || present("cluster_cv")) {
    options.icc = numeric::SixByteReal{};
    options.clusterSize = 1;
  }
  if (present("clusters")) options.clusters = 1;
  return options;
}

}  // namespace

ColumnSet AddedColumnsOfFile(const CalculationDescription& calculation, const PlanningColumns& columns,
                             const PlanningOptions& options) {
  // The union of the columns for the command-line options and for those any row could give, so
  // every row gets the same added columns.
  return calculation.columns(options).With(calculation.columns(WithEveryColumnGiven(columns, options)));
}

void SettleBatchPlanning(BatchPlanning& planning) {
  planning.added = AddedColumnsOfFile(*planning.calculation, planning.columns, planning.options);
  planning.optionColumns = false;
  // True if any option column is in the header. Rows then have their own options read and checked
  // one by one.
  for (const auto& index : planning.columns.indices) planning.optionColumns = planning.optionColumns || index.has_value();
  // Both checks, with and without a design effect, are stored, so rows without option columns pick
  // one instead of checking again.
  for (const bool designEffectGiven : {false, true}) {
    planning.optionsProblem[designEffectGiven ? 1 : 0] =
        planning.calculation->check(planning.options, designEffectGiven, InputNaming::kColumns);
  }
}

RowPlanning PlanningOfRow(std::span<const std::string_view> fields, const PlanningColumns& columns,
                          const PlanningOptions& options) {
  RowPlanning row{options, {}};
  for (std::size_t input = 0; input < kOptionInputs.size(); ++input) {
    const std::optional<std::size_t>& column = columns.indices[input];
    // An absent column or an empty field keeps the command-line value.
    if (!column || fields[*column].empty()) continue;
    row.problem = kOptionInputs[input].read(fields[*column], row.options);
    // Reading stops at the first unreadable field, and later option fields are not read.
    if (!row.problem.empty()) return row;
  }
  return row;
}

}  // namespace calc
