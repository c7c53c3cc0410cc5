// SPDX-License-Identifier: MIT
// The sample size a survey needs: the planning calculation, with relative error, a
// cluster design or the coverage-survey rule when the options ask for them.
#include "calc/calculation_description.h"
#include "calc/calculation_methods.h"
#include "calc/design_check.h"
#include "calc/design_effect_cell.h"
#include "calc/planned_calculation.h"
#include "calc/survey_inputs.h"
#include "fault/fault.h"
#include "fault/fault_text.h"
#include "numeric/invite_count.h"
#include "numeric/sample_size_texts.h"

namespace calc {

namespace {

// The order of Add here does not matter, because ColumnSet writes in enum order. The sample size
// and fault columns are always present.
ColumnSet SampleSizeColumns(const PlanningOptions& options) {
  ColumnSet columns;
  if (options.method == numeric::SizeMethod::kCoverage) columns.Add(Column::kEffectiveSampleSize);
  if (options.icc) columns.Add(Column::kComputedDesignEffect);
  columns.Add(Column::kSampleSize);
  if (options.icc) columns.Add(Column::kClustersNeeded);
  if (options.clusters) columns.Add(Column::kPerCluster);
  if (options.icc || options.clusters) columns.Add(Column::kTotal);
  if (options.responseRate) columns.Add(Column::kInvite);
  return columns.Add(Column::kFault);
}

// The coverage method always rounds up, so a rounding of its own is refused before the shared
// cluster-design checks.
std::string CheckSampleSize(const PlanningOptions& options, bool designEffectGiven, InputNaming naming) {
  if (options.method == numeric::SizeMethod::kCoverage && options.roundingGiven) {
    return InputName("round", naming) + " does not go with the coverage method, which rounds up";
  }
  return CheckClusterDesign(options, designEffectGiven, naming);
}

// The plain planning calculation, as samplesize-calc has always run it.
void RunPlain(const CalculationInputs& texts, const PlanningOptions& options, SurveyOutcome& outcome) {
  // The result text is bound to the sample-size cell, so the plain calculation writes that cell,
  // the invite cell and the fault cell directly.
  numeric::BoundResultText result(outcome.Cell(Column::kSampleSize));
  outcome.faulted =
      CalculatePlanned(texts, options, result, outcome.Cell(Column::kInvite), outcome.Cell(Column::kFault));
  // The row counts as rejected when the sample-size cell ends as the error text, whether or not it
  // faulted.
  outcome.rejected = outcome.Cell(Column::kSampleSize) == numeric::kErrorText;
}

// Each optional step fills its cell only when present. The invite counts the total when there is
// one, otherwise the sample size.
void WriteDesignCells(const numeric::SurveySteps& steps, const PlanningOptions& options, SurveyOutcome& outcome) {
  if (steps.effectiveSampleSize) outcome.Cell(Column::kEffectiveSampleSize) = std::to_string(*steps.effectiveSampleSize);
  if (steps.computedDesignEffect) {
    outcome.Cell(Column::kComputedDesignEffect) = DesignEffectCell(*steps.computedDesignEffect);
  }
  if (steps.clustersNeeded) outcome.Cell(Column::kClustersNeeded) = std::to_string(*steps.clustersNeeded);
  if (steps.perCluster) outcome.Cell(Column::kPerCluster) = std::to_string(*steps.perCluster);
  if (steps.total) outcome.Cell(Column::kTotal) = std::to_string(*steps.total);
  if (options.responseRate) {
    const std::int64_t counted = steps.total ? *steps.total : steps.sampleSize;
    outcome.Cell(Column::kInvite) = std::to_string(numeric::InviteCount(counted, *options.responseRate));
  }
}

// A survey design: the texts read and marked as the planning calculation reads them,
// then the core's survey calculation on the stored values.
void RunDesign(const CalculationInputs& texts, const PlanningOptions& options, SurveyOutcome& outcome) {
  // The sample-size cell receives the result text, the same as the plain path.
  numeric::BoundResultText result(outcome.Cell(Column::kSampleSize));
  try {
    // With an icc the design effect is computed: its text is not read.
    const std::string_view designEffect = options.icc ? std::string_view() : texts.designEffect;
    const auto inputs =
        numeric::ReadSampleSizeInputs(texts.population, texts.prevalence, texts.maximumError, designEffect, result);
    if (inputs) {
      const numeric::SurveySteps steps = numeric::EvaluateSurvey(*inputs, SurveyDesignOf(options));
      // A design the core does not take refuses the row, and no sample size is written.
      if (steps.problem != numeric::SurveyProblem::kNone) {
        outcome.refused = true;
        outcome.Cell(Column::kFault) = SurveyProblemText(steps.problem);
      } else {
        // The sample size goes through the result text, so it is written in the same form as the
        // plain path.
        numeric::WriteSampleSize(steps.sampleSize, result);
        WriteDesignCells(steps, options, outcome);
      }
    }
  } catch (const fault::Fault& fault) {
    outcome.faulted = true;
    outcome.Cell(Column::kFault) = fault::WithFullStop(fault.Message());
  }
  // This runs after a fault too, so a row with an unreadable input is marked rejected either way.
  outcome.rejected = outcome.Cell(Column::kSampleSize) == numeric::kErrorText;
}

// Cells are cleared first so nothing stale from an earlier row remains. Options with no design
// take the plain path.
void RunSampleSize(const CalculationInputs& texts, const PlanningOptions& options, SurveyOutcome& outcome) {
  outcome.Clear();
  if (options.Plain()) return RunPlain(texts, options, outcome);
  RunDesign(texts, options, outcome);
}

}  // namespace

// The third input is typed here, so a rejected row may name the maximum error too.
const CalculationDescription kSampleSizeCalculation = {
    "sample size",
    {"population", "prevalence", "max_error", "design_effect"},
    true,
    Column::kSampleSize,
    &SampleSizeColumns,
    &CheckSampleSize,
    &RunSampleSize,
    &SampleSizeMethods,
};

}  // namespace calc
