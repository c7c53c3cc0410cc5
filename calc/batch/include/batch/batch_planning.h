// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/planning_options.h"

namespace calc {

// Where the optional planning columns are among a batch file's columns.
struct PlanningColumns {
  std::optional<std::size_t> confidence;
  std::optional<std::size_t> round;
  std::optional<std::size_t> responseRate;
};

// Finds the columns confidence, round and response_rate by the same rules as the
// input columns (exact names, blanks around them and a byte-order mark before the
// first ignored). Gives a problem text for a column named twice.
struct PlanningColumnsOrProblem {
  PlanningColumns columns;
  std::string problem;
};
PlanningColumnsOrProblem FindPlanningColumns(std::span<const std::string_view> header);

// Whether the output gains the column invite: a response rate is given as an
// option or as a column.
bool WritesInvite(const PlanningColumns& columns, const PlanningOptions& options);

// The planning of a whole batch: the command line's options, the columns that
// override them, and whether the output has the column invite.
struct BatchPlanning {
  PlanningColumns columns;
  PlanningOptions options;
  bool writesInvite = false;
};

// The planning options of one row: the command line's, overridden by each of the
// row's planning fields that is not empty. Gives a problem text, the row's fault,
// for a value that cannot be used.
struct RowPlanning {
  PlanningOptions options;
  std::string problem;
};
RowPlanning PlanningOfRow(std::span<const std::string_view> fields, const PlanningColumns& columns,
                          const PlanningOptions& options);

}  // namespace calc
