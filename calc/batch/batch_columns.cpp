// SPDX-License-Identifier: MIT
#include "batch/batch_columns.h"

#include <array>

namespace calc {

namespace {

// The UTF-8 byte-order mark, which may stand before a file's first header field.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string_view BatchColumnName(std::string_view field, bool first) {
  // Only the first field can carry the mark. It is dropped before trimming, so a mark followed by
  // blanks still gives the bare name.
  if (first && field.starts_with(kByteOrderMark)) field.remove_prefix(kByteOrderMark.size());
  const std::size_t begin = field.find_first_not_of(" \t");
  // An empty field, or one of blanks only, gives an empty name.
  if (begin == std::string_view::npos) return {};
  // Example: "  age\t" has begin 2 and its last non-blank at 4, so substr(2, 3) gives "age".
  return field.substr(begin, field.find_last_not_of(" \t") - begin + 1);
}

namespace {

BatchColumnsOrProblem Problem(std::string problem) { return {std::nullopt, std::move(problem)}; }

}  // namespace

// The first added column named `name`, if any.
std::optional<Column> AddedColumnNamed(std::string_view name, ColumnSet added) {
  std::optional<Column> found;
  added.ForEach([&](Column column) {
    // `found` keeps the first match, so later columns of the same name do not replace it.
    if (!found && ColumnName(column) == name) found = column;
  });
  return found;
}

BatchColumnsOrProblem FindBatchColumns(std::span<const std::string_view> header,
                                       const CalculationDescription& calculation, ColumnSet added) {
  struct Wanted {
    std::string_view name;
    std::optional<std::size_t> index;
  };
  std::array<Wanted, 4> wanted;
  // The calculation's first four inputs, in the order they are stored below: population,
  // prevalence, maximum error and the optional design effect.
  for (std::size_t i = 0; i < wanted.size(); ++i) wanted[i].name = calculation.inputs[i];

  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string_view name = BatchColumnName(header[i], i == 0);
    // This is checked before the inputs are matched, so a field named like an added column is
    // refused even when it also names an input.
    if (AddedColumnNamed(name, added)) {
      return Problem("the input already has a column \"" + std::string(name) +
                     "\", which the output adds; rename or remove it");
    }
    for (Wanted& column : wanted) {
      if (name != column.name) continue;
      // A second field with a wanted name is refused rather than one of the two being chosen.
      if (column.index) return Problem("the column \"" + std::string(name) + "\" appears twice");
      column.index = i;
    }
  }
  // Only the first three inputs are required. A missing design effect stays nullopt.
  for (std::size_t i = 0; i < 3; ++i) {
    if (!wanted[i].index) {
      return Problem("the header names no column \"" + std::string(wanted[i].name) + "\" (it needs " +
                     std::string(wanted[0].name) + ", " + std::string(wanted[1].name) + ", " +
                     std::string(wanted[2].name) + " and optionally " + std::string(wanted[3].name) + ")");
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
