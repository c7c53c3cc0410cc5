// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/calculation_description.h"
#include "calc/option_inputs.h"
#include "calc/planning_options.h"

namespace calc {

// Where the optional input columns (confidence, round, response_rate, error, method,
// icc, cluster_size, cluster_cv, clusters) are among a batch file's columns, in the
// order of kOptionInputs.
struct PlanningColumns {
  std::array<std::optional<std::size_t>, kOptionInputs.size()> indices;
};

// Finds them by the same rules as the input columns (exact names, blanks around them
// and a byte-order mark before the first ignored). Gives a problem text for a column
// named twice.
struct PlanningColumnsOrProblem {
  PlanningColumns columns;
  std::string problem;
};
PlanningColumnsOrProblem FindPlanningColumns(std::span<const std::string_view> header);

// The columns a file adds: everything that the options and the header's columns can
// produce, a column present counting as given.
ColumnSet AddedColumnsOfFile(const CalculationDescription& calculation, const PlanningColumns& columns,
                             const PlanningOptions& options);

// The planning of a whole batch: the calculation, the command line's options, the
// columns that override them, and the columns the output adds.
struct BatchPlanning {
  const CalculationDescription* calculation = &kSampleSizeCalculation;
  PlanningColumns columns;
  PlanningOptions options;
  ColumnSet added = kSampleSizeCalculation.columns(PlanningOptions{});
  bool optionColumns = false;  // whether any option column is present
  // Without option columns: the combination check of `options`, without and with a
  // design effect given in the row.
  std::array<std::string, 2> optionsProblem;
};

// Fills in the planning's optionColumns, optionsProblem and added columns once its
// calculation, columns and options are set.
void SettleBatchPlanning(BatchPlanning& planning);

// The options of one row: the command line's, overridden by each of the row's option
// fields that is not empty. Gives a problem text, the row's fault, for a value that
// cannot be used.
struct RowPlanning {
  PlanningOptions options;
  std::string problem;
};
RowPlanning PlanningOfRow(std::span<const std::string_view> fields, const PlanningColumns& columns,
                          const PlanningOptions& options);

}  // namespace calc
