// SPDX-License-Identifier: MIT
#include "batch/batch_planning.h"

#include <array>

#include "batch/batch_columns.h"

namespace calc {

PlanningColumnsOrProblem FindPlanningColumns(std::span<const std::string_view> header) {
  PlanningColumnsOrProblem found;
  const std::array<std::pair<std::string_view, std::optional<std::size_t>*>, 3> wanted = {{
      {"confidence", &found.columns.confidence},
      {"round", &found.columns.round},
      {"response_rate", &found.columns.responseRate},
  }};
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string_view name = BatchColumnName(header[i], i == 0);
    for (const auto& [wantedName, index] : wanted) {
      if (name != wantedName) continue;
      if (*index) {
        found.problem = "the column \"" + std::string(name) + "\" appears twice";
        return found;
      }
      *index = i;
    }
  }
  return found;
}

bool WritesInvite(const PlanningColumns& columns, const PlanningOptions& options) {
  return columns.responseRate.has_value() || options.responseRate.has_value();
}

RowPlanning PlanningOfRow(std::span<const std::string_view> fields, const PlanningColumns& columns,
                          const PlanningOptions& options) {
  RowPlanning row{options, {}};
  using Reader = std::string (*)(std::string_view, PlanningOptions&);
  const std::array<std::pair<const std::optional<std::size_t>*, Reader>, 3> readers = {{
      {&columns.confidence, &ReadConfidence},
      {&columns.round, &ReadRounding},
      {&columns.responseRate, &ReadResponseRate},
  }};
  for (const auto& [column, read] : readers) {
    if (!*column || fields[**column].empty()) continue;
    row.problem = read(fields[**column], row.options);
    if (!row.problem.empty()) return row;
  }
  return row;
}

}  // namespace calc
