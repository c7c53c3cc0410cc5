// SPDX-License-Identifier: MIT
#include "single_run.h"

#include "calc/messages.h"
#include "outcome_writer.h"

namespace cli {

int RunSingle(const calc::CalculationDescription& calculation, const std::array<std::string, 4>& texts,
              const calc::PlanningOptions& options, bool csv, std::FILE* out, std::FILE* err) {
  calc::SurveyOutcome outcome;
  calculation.run({texts[0], texts[1], texts[2], texts[3]}, options, outcome);
  if (outcome.refused) return ReportUsageError(outcome.Cell(calc::Column::kFault), err);

  ReportInputs(calculation, texts, outcome.rejected, err);
  const calc::ColumnSet columns = calculation.columns(options);
  if (csv) {
    std::string header;
    std::string row;
    AppendColumnNames(header, columns);
    AppendCells(row, outcome, columns);
    WriteAll(header.substr(1) + "\n" + row.substr(1) + "\n", out);  // each less its leading comma
  } else {
    // After a fault, only the result as it stood: the other cells belong to no result.
    const std::string line =
        outcome.faulted ? outcome.Cell(calculation.result) : SingleRunLine(outcome, columns);
    if (!line.empty()) WriteAll(line + "\n", out);
  }
  if (outcome.faulted) std::fputs(calc::MessageLine(outcome.Cell(calc::Column::kFault)).c_str(), err);
  return ExitCodeOf(outcome.faulted, outcome.rejected);
}

}  // namespace cli
