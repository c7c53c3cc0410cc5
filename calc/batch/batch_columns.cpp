// SPDX-License-Identifier: MIT
#include "batch/batch_columns.h"

#include <array>

namespace calc {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::array<std::string_view, 2> kOutputColumns = {"sample_size", "fault"};

}  // namespace

std::string_view BatchColumnName(std::string_view field, bool first) {
  if (first && field.starts_with(kByteOrderMark)) field.remove_prefix(kByteOrderMark.size());
  const std::size_t begin = field.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return field.substr(begin, field.find_last_not_of(" \t") - begin + 1);
}

namespace {

BatchColumnsOrProblem Problem(std::string problem) { return {std::nullopt, std::move(problem)}; }

}  // namespace

BatchColumnsOrProblem FindBatchColumns(std::span<const std::string_view> header) {
  struct Wanted {
    std::string_view name;
    std::optional<std::size_t> index;
  };
  std::array<Wanted, 4> wanted = {{{"population", {}}, {"prevalence", {}}, {"max_error", {}},
                                   {"design_effect", {}}}};

  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string_view name = BatchColumnName(header[i], i == 0);
    for (const std::string_view output : kOutputColumns) {
      if (name == output) {
        return Problem("the input already has a column \"" + std::string(output) +
                       "\", which the output adds; rename or remove it");
      }
    }
    for (Wanted& column : wanted) {
      if (name != column.name) continue;
      if (column.index) return Problem("the column \"" + std::string(name) + "\" appears twice");
      column.index = i;
    }
  }
  for (std::size_t i = 0; i < 3; ++i) {
    if (!wanted[i].index) {
      return Problem("the header names no column \"" + std::string(wanted[i].name) +
                     "\" (it needs population, prevalence, max_error and optionally design_effect)");
    }
  }
  BatchColumns columns;
  columns.count = header.size();
  columns.population = *wanted[0].index;
  columns.prevalence = *wanted[1].index;
  columns.maximumError = *wanted[2].index;
  columns.designEffect = wanted[3].index;
  return {columns, {}};
}

}  // namespace calc
