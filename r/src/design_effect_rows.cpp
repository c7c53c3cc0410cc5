// SPDX-License-Identifier: MIT
// The design effect of a cluster design alone, row by row over R vectors: icc,
// cluster_size and cluster_cv read and checked by the shared library's readers and
// rules, the design effect computed by the numeric core and shown as the
// computed_design_effect column shows it.
#include <string>

#include "calc/design_check.h"
#include "calc/design_effect_cell.h"
#include "calc/survey_inputs.h"
#include "fault/fault.h"
#include "fault/fault_text.h"
#include "option_columns.h"
#include "r_errors.h"
#include "result_columns.h"
#include "row_summary.h"

namespace prevalencesize {

namespace {

using calc::Column;

// Everything a run keeps across rows, outside the frame of the loop that calls R.
struct DesignEffectRun {
  explicit DesignEffectRun(SEXP options) : optionColumns(options) {}

  OptionColumns optionColumns;
  calc::PlanningOptions options;
  std::string problem;
  calc::SurveyOutcome outcome;
  ResultColumns columns;
  RowSummary summary;
};

constexpr calc::ColumnSet kColumns = calc::ColumnSet().Add(Column::kComputedDesignEffect).Add(Column::kFault);

void ComputeDesignEffect(DesignEffectRun& run) {
  const numeric::SurveyDesign design = calc::SurveyDesignOf(run.options);
  try {
    run.outcome.Cell(Column::kComputedDesignEffect) =
        calc::DesignEffectCell(numeric::IntraClusterDesignEffect(*design.intraCluster));
  } catch (const fault::Fault& fault) {
    run.outcome.faulted = true;
    run.outcome.Cell(Column::kFault) = fault::WithFullStop(fault.Message());
  }
}

void ComputeRow(DesignEffectRun& run, R_xlen_t row) {
  run.problem.clear();
  run.options = calc::PlanningOptions{};
  run.optionColumns.Read(row, run.options, run.problem);
  if (run.problem.empty()) run.problem = calc::CheckClusterDesign(run.options, false, calc::InputNaming::kColumns);
  if (run.problem.empty() && !run.options.icc) run.problem = "the design effect needs icc and cluster_size";
  run.outcome.Clear();
  if (run.problem.empty()) {
    ComputeDesignEffect(run);
  } else {
    run.outcome.refused = true;
    run.outcome.Cell(Column::kFault).swap(run.problem);
  }
  const bool finished = !run.outcome.faulted && !run.outcome.refused;
  if (!finished) run.summary.NoteUnfinished(row);
  run.columns.Write(row, run.outcome, finished);
}

SEXP RunRows(SEXP token, SEXP options, R_xlen_t rows) {
  DesignEffectRun run(options);
  SEXP answer = R_NilValue;
  CallingR(token, [&] {
    run.columns.Allocate(kColumns, Column::kComputedDesignEffect, rows);
    for (R_xlen_t row = 0; row < rows; ++row) ComputeRow(run, row);
    answer = run.summary.Answer(run.columns.Answer(kColumns));
  });
  return answer;  // R_ReleaseObject, as `run` goes, does not allocate: `answer` needs no protection
}

}  // namespace

}  // namespace prevalencesize

extern "C" SEXP prevalencesize_design_effect_rows(SEXP options, SEXP rows) {
  using namespace prevalencesize;
  return EntryPoint([=](SEXP token) { return RunRows(token, options, static_cast<R_xlen_t>(Rf_asReal(rows))); });
}
