// SPDX-License-Identifier: MIT
// The sample size and the margin of error, row by row over R vectors, through the
// shared library's descriptions of the two calculations: each row's texts and option
// texts are read, the options checked and the calculation run exactly as a batch row.
#include <optional>
#include <string>

#include "calc/calculation_description.h"
#include "calc/diagnostics.h"
#include "input_column.h"
#include "option_columns.h"
#include "r_errors.h"
#include "result_columns.h"
#include "row_summary.h"

namespace prevalencesize {

namespace {

// Everything a run keeps across rows. The loop that fills it calls R, so it lives here
// and not in the loop's frame.
struct SurveyRun {
  SurveyRun(const calc::CalculationDescription& calculation, SEXP inputs, SEXP options)
      : description(calculation),
        population(VECTOR_ELT(inputs, 0), calculation.inputs[0], false),
        prevalence(VECTOR_ELT(inputs, 1), calculation.inputs[1], false),
        third(VECTOR_ELT(inputs, 2), calculation.inputs[2], !calculation.thirdIsTyped),
        optionColumns(options) {
    if (!Rf_isNull(VECTOR_ELT(inputs, 3))) designEffect.emplace(VECTOR_ELT(inputs, 3), calculation.inputs[3], false);
  }

  const calc::CalculationDescription& description;
  InputColumn population;
  InputColumn prevalence;
  InputColumn third;
  std::optional<InputColumn> designEffect;
  OptionColumns optionColumns;
  // With options the same in every row, they are read once.
  bool optionsConstant = false;
  calc::PlanningOptions constantOptions;
  std::string constantProblem;

  calc::PlanningOptions options;
  std::string problem;
  calc::SurveyOutcome outcome;
  std::optional<std::string> warning;
  ResultColumns columns;
  calc::ColumnSet shown;
  RowSummary summary;
};

// The four texts of `row`, or false with the problem of the first without one.
bool ReadInputs(SurveyRun& run, R_xlen_t row, calc::CalculationInputs& texts) {
  if (!run.population.Text(row, texts.population, run.problem)) return false;
  if (!run.prevalence.Text(row, texts.prevalence, run.problem)) return false;
  if (!run.third.Text(row, texts.maximumError, run.problem)) return false;
  texts.designEffect = calc::kDefaultDesignEffect;
  return !run.designEffect || run.designEffect->Text(row, texts.designEffect, run.problem);
}

const calc::PlanningOptions& ReadOptions(SurveyRun& run, R_xlen_t row) {
  if (run.optionsConstant) {
    if (run.problem.empty()) run.problem = run.constantProblem;
    return run.constantOptions;
  }
  run.options = calc::PlanningOptions{};
  run.optionColumns.Read(row, run.options, run.problem);
  return run.options;
}

// One row as a batch computes it; a row that cannot be computed gets the reason as its fault.
void ComputeRow(SurveyRun& run, R_xlen_t row) {
  run.problem.clear();
  calc::CalculationInputs texts;
  const bool inputsRead = ReadInputs(run, row, texts);
  const calc::PlanningOptions& options = ReadOptions(run, row);
  run.shown = run.shown.With(run.description.columns(options));
  const bool designEffectGiven = run.designEffect && !texts.designEffect.empty();
  if (run.problem.empty()) run.problem = run.description.check(options, designEffectGiven, calc::InputNaming::kColumns);
  if (!inputsRead || !run.problem.empty()) {
    run.outcome.Clear();
    run.outcome.refused = true;
    run.outcome.Cell(calc::Column::kFault).swap(run.problem);
  } else {
    run.description.run(texts, options, run.outcome);
    // With an icc the design effect is computed, and its text is not read.
    if (run.designEffect && !options.icc) {
      run.warning = calc::DesignEffectWarning(texts.designEffect);
      if (run.warning) run.summary.NoteDesignEffect(row, *run.warning);
    }
  }
  const bool finished = !run.outcome.rejected && !run.outcome.faulted && !run.outcome.refused;
  if (!finished) run.summary.NoteUnfinished(row);
  run.columns.Write(row, run.outcome, finished);
}

// Every column the calculation could add for some row.
calc::ColumnSet PossibleColumns(const SurveyRun& run) {
  if (run.optionsConstant) return run.description.columns(run.constantOptions);
  calc::ColumnSet all;
  for (std::size_t i = 0; i < calc::kColumnCount; ++i) all.Add(static_cast<calc::Column>(i));
  return all;
}

SEXP RunRows(SEXP token, const calc::CalculationDescription& description, SEXP inputs, SEXP options, R_xlen_t rows) {
  SurveyRun run(description, inputs, options);
  // Options of length 1 are read once; with no rows, the options given add no column.
  run.optionsConstant = run.optionColumns.Constant();
  SEXP answer = R_NilValue;
  CallingR(token, [&] {
    if (run.optionsConstant) run.optionColumns.Read(0, run.constantOptions, run.constantProblem);
    run.columns.Allocate(PossibleColumns(run), description.result, rows);
    for (R_xlen_t row = 0; row < rows; ++row) ComputeRow(run, row);
    if (rows == 0) run.shown = description.columns(run.optionsConstant ? run.constantOptions : calc::PlanningOptions{});
    answer = run.summary.Answer(run.columns.Answer(run.shown));
  });
  return answer;  // R_ReleaseObject, as `run` goes, does not allocate: `answer` needs no protection
}

}  // namespace

}  // namespace prevalencesize

extern "C" SEXP prevalencesize_survey_rows(SEXP calculation, SEXP inputs, SEXP options, SEXP rows) {
  using namespace prevalencesize;
  return EntryPoint([=](SEXP token) {
    const calc::CalculationDescription& description =
        Rf_asInteger(calculation) == 1 ? calc::kMarginCalculation : calc::kSampleSizeCalculation;
    return RunRows(token, description, inputs, options, static_cast<R_xlen_t>(Rf_asReal(rows)));
  });
}
