// SPDX-License-Identifier: MIT
#include "table_run.h"

#include <algorithm>
#include <vector>

#include "batch/csv_writer.h"
#include "outcome_writer.h"

namespace cli {

namespace {

using Row = std::vector<std::string>;

// The first heading is "confidence", and the column names follow in the order ColumnSet::ForEach
// gives them. RowOf walks the columns the same way, so each cell lands under its heading.
Row Header(calc::ColumnSet columns) {
  Row header = {"confidence"};
  columns.ForEach([&header](calc::Column column) { header.emplace_back(calc::ColumnName(column)); });
  return header;
}

Row RowOf(std::string_view level, const calc::SurveyOutcome& outcome, calc::ColumnSet columns) {
  Row row = {std::string(level)};
  columns.ForEach([&](calc::Column column) { row.push_back(outcome.Cell(column)); });
  return row;
}

// Header and data rows are treated alike: one line per row, with AppendCsvFields writing its
// fields.
std::string CsvText(const std::vector<Row>& rows) {
  std::string text;
  for (const Row& row : rows) {
    const std::vector<std::string_view> fields(row.begin(), row.end());
    calc::AppendCsvFields(text, fields);
    text += '\n';
  }
  return text;
}

// Numbers right-aligned under their headings; the fault column, last, only when a
// row has one, left-aligned.
std::string AlignedText(std::vector<Row> rows) {
  // The header row is skipped here, because its last cell is the fault column's name and never
  // empty. When no data row has a fault, that column is dropped from every row, header included.
  const bool anyFault = std::any_of(rows.begin() + 1, rows.end(), [](const Row& r) { return !r.back().empty(); });
  if (!anyFault) {
    for (Row& row : rows) row.pop_back();
  }
  // Each column is as wide as its longest cell, heading included. For example, "confidence" (10
  // characters) above "95%" pads that cell with 7 spaces.
  std::vector<std::size_t> widths(rows.front().size(), 0);
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  std::string text;
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      const bool last = i + 1 == row.size();
      if (i != 0) text += "  ";
      if (anyFault && last) {
        text += row[i];
      } else {
        text.append(widths[i] - row[i].size(), ' ');
        text += row[i];
      }
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    text += '\n';
  }
  return text;
}

}  // namespace

// A single outcome object is reused for every level, and the rows are appended in the order of
// kConfidenceLevels.
int RunTable(const calc::CalculationDescription& calculation, const std::array<std::string, 4>& texts,
             const calc::PlanningOptions& options, bool csv, std::FILE* out, std::FILE* err) {
  const calc::ColumnSet columns = calculation.columns(options);
  std::vector<Row> rows = {Header(columns)};
  bool rejected = false;
  bool faulted = false;
  calc::SurveyOutcome outcome;
  for (const auto& level : numeric::kConfidenceLevels) {
    // The level is set on a copy, so the caller's options stay as they were. The pointer refers to
    // an element of kConfidenceLevels.
    calc::PlanningOptions atLevel = options;
    atLevel.level = &level;
    calculation.run({texts[0], texts[1], texts[2], texts[3]}, atLevel, outcome);
    // A refusal at any level drops the whole table, rows already computed included.
    if (outcome.refused) return ReportUsageError(outcome.Cell(calc::Column::kFault), err);
    // Both flags build up across the levels, so one bad row decides the exit code for the whole
    // table.
    rejected = rejected || outcome.rejected;
    faulted = faulted || outcome.faulted;
    rows.push_back(RowOf(level.percent, outcome, columns));
  }
  // The inputs are reported once, with the rejection gathered from all the levels.
  ReportInputs(calculation, texts, rejected, err);
  // The rows are moved into AlignedText because it may pop the fault column from each of them.
  const std::string text = csv ? CsvText(rows) : AlignedText(std::move(rows));
  WriteAll(text, out);
  return ExitCodeOf(faulted, rejected);
}

}  // namespace cli
