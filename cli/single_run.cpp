// SPDX-License-Identifier: MIT
#include "single_run.h"

#include "calc/messages.h"
#include "calc/methods_text.h"
#include "outcome_writer.h"

namespace cli {

namespace {

// Header and row come from the same column set, so the CSV header names exactly the cells of the
// one row below it, in the same order.
std::string CsvLines(const calc::SurveyOutcome& outcome, calc::ColumnSet columns) {
  std::string header;
  std::string row;
  AppendColumnNames(header, columns);
  AppendCells(row, outcome, columns);
  return header.substr(1) + "\n" + row.substr(1) + "\n";  // each less its leading comma
}

}  // namespace

// --methods wins over --csv: with both set, the methods paragraph is written and no CSV.
SingleRunForm SingleRunFormOf(const PlanningArguments& planning) {
  if (planning.methods) return SingleRunForm::kMethods;
  return planning.csv ? SingleRunForm::kCsv : SingleRunForm::kLine;
}

// The four texts go to the calculation as they are, and the calculation parses them. The steps
// keep an order: a refused run stops before anything is written, the inputs are reported on err
// before out gets the result, and the fault's message follows the result.
int RunSingle(const calc::CalculationDescription& calculation, const std::array<std::string, 4>& texts,
              const calc::PlanningOptions& options, SingleRunForm form, std::FILE* out, std::FILE* err) {
  const calc::CalculationInputs inputs{texts[0], texts[1], texts[2], texts[3]};
  calc::SurveyOutcome outcome;
  calculation.run(inputs, options, outcome);
  // A refused run writes nothing to out and reports no inputs; its fault cell holds the usage
  // message, and the exit code is whatever ReportUsageError returns.
  if (outcome.refused) return ReportUsageError(outcome.Cell(calc::Column::kFault), err);

  ReportInputs(calculation, texts, outcome.rejected, err);
  // The same column set serves the CSV header, the CSV row and the one-line form.
  const calc::ColumnSet columns = calculation.columns(options);
  switch (form) {
    case SingleRunForm::kCsv:
      WriteAll(CsvLines(outcome, columns), out);
      break;
    case SingleRunForm::kMethods:
      WriteAll(calc::MethodsText(calculation, inputs, options, outcome) + "\n", out);
      break;
    case SingleRunForm::kLine: {
      // After a fault, only the result as it stood: the other cells belong to no result.
      const std::string line =
          outcome.faulted ? outcome.Cell(calculation.result) : SingleRunLine(outcome, columns);
      if (!line.empty()) WriteAll(line + "\n", out);
      break;
    }
  }
  // The fault's message goes only to err, after the result has gone to out. The exit code depends
  // on both flags, faulted and rejected.
  if (outcome.faulted) std::fputs(calc::MessageLine(outcome.Cell(calc::Column::kFault)).c_str(), err);
  return ExitCodeOf(outcome.faulted, outcome.rejected);
}

}  // namespace cli
