// SPDX-License-Identifier: MIT
#include "outcome_writer.h"

#include "arguments.h"
#include "batch/csv_writer.h"
#include "calc/diagnostics.h"
#include "calc/exit_codes.h"
#include "calc/messages.h"

namespace cli {

void AppendColumnNames(std::string& out, calc::ColumnSet columns) {
  // Each name is preceded by a comma, so the names can follow a header's fixed columns directly.
  columns.ForEach([&out](calc::Column column) {
    out += ',';
    out += calc::ColumnName(column);
  });
}

void AppendCells(std::string& out, const calc::SurveyOutcome& outcome, calc::ColumnSet columns) {
  columns.ForEach([&](calc::Column column) {
    out += ',';
    // Cells go through AppendCsvField, so a cell with a comma or a quote is written quoted.
    calc::AppendCsvField(out, outcome.Cell(column));
  });
}

std::string SingleRunLine(const calc::SurveyOutcome& outcome, calc::ColumnSet columns) {
  std::string line;
  columns.ForEach([&](calc::Column column) {
    const std::string& cell = outcome.Cell(column);
    // The fault column and empty cells are skipped, so the line never holds two spaces in a row.
    if (column == calc::Column::kFault || cell.empty()) return;
    if (!line.empty()) line += ' ';
    line += cell;
  });
  return line;
}

void ReportInputs(const calc::CalculationDescription& calculation, const std::array<std::string, 4>& texts,
                  bool rejected, std::FILE* err) {
  // Only the typed inputs are checked: the first two, or the first three when the calculation
  // types its third.
  const std::size_t typed = calculation.thirdIsTyped ? 3 : 2;
  for (std::size_t i = 0; rejected && i < typed; ++i) {
    const std::optional<std::int32_t> position = calc::ErrorPosition(texts[i]);
    // A position of 0 produces no message.
    if (position && *position != 0) {
      std::fputs(calc::MessageLine(calc::NotANumber(calculation.inputs[i], texts[i], *position)).c_str(), err);
    }
  }
  // The design-effect warning is given whether or not the outcome was rejected.
  if (const auto warning = calc::DesignEffectWarning(texts[3])) std::fputs(calc::MessageLine(*warning).c_str(), err);
}

int ReportUsageError(std::string_view problem, std::FILE* err) {
  // Returns the usage code whether or not these writes succeed.
  WriteAll(calc::MessageLine(problem), err);
  WriteAll(UsageText(), err);
  WriteAll("Try 'samplesize-calc --help' for more information.\n", err);
  return calc::kExitUsage;
}

int ExitCodeOf(bool faulted, bool rejected) {
  // A fault outranks a rejected input: when both are set, the code is 2.
  if (faulted) return calc::kExitFault;
  return rejected ? calc::kExitRejectedInput : calc::kExitSuccess;
}

bool WriteAll(std::string_view text, std::FILE* out) {
  // A short write counts as a failure; the stream is not flushed here.
  return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

}  // namespace cli
