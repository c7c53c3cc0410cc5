// SPDX-License-Identifier: MIT
// The margin of error that a sample of a given size buys, with relative error or a
// cluster design when the options ask for them.
#include "calc/calculation_description.h"
#include "calc/calculation_methods.h"
#include "calc/design_check.h"
#include "calc/design_effect_cell.h"
#include "calc/survey_inputs.h"
#include "fault/fault.h"
#include "fault/fault_text.h"
#include "numeric/sample_size_texts.h"

namespace calc {

namespace {

// The computed design effect column appears only with an icc, since only then is the design effect
// derived. The margin and fault columns are always present. ColumnSet writes them in enum order
// whatever order they are added in.
ColumnSet MarginColumns(const PlanningOptions& options) {
  ColumnSet columns;
  if (options.icc) columns.Add(Column::kComputedDesignEffect);
  return columns.Add(Column::kMarginOfError).Add(Column::kFault);
}

// The checks run in this order, so only the first that applies is reported: a rounding of its own,
// a response rate, the coverage method, then the cluster-design checks shared with the sample
// size.
std::string CheckMargin(const PlanningOptions& options, bool designEffectGiven, InputNaming naming) {
  if (options.roundingGiven) return InputName("round", naming) + " does not go with --margin";
  if (options.responseRate) return InputName("response_rate", naming) + " does not go with --margin";
  if (options.method == numeric::SizeMethod::kCoverage) {
    return InputName("method", naming) + " coverage does not go with --margin";
  }
  return CheckClusterDesign(options, designEffectGiven, naming);
}

// The population and the prevalence are typed inputs, read and marked as the planning
// calculation reads them; the design effect is read without a look at its text.
std::optional<numeric::SampleSizeInputs> ReadMarginInputs(const CalculationInputs& texts,
                                                          numeric::ResultText& result) {
  using numeric::sample_size_texts::StoreTypedInput;
  numeric::SampleSizeInputs inputs;
  inputs.population = StoreTypedInput(texts.population, result);
  inputs.prevalence = StoreTypedInput(texts.prevalence, result);
  // The design effect skips StoreTypedInput, so a malformed design effect never turns `result`
  // into the error text.
  inputs.designEffect = numeric::ToSixByteReal(numeric::ParseDecimal(texts.designEffect).value);
  // An unreadable population or prevalence leaves the error text in `result`. No inputs are
  // returned, and RunMargin then marks the row rejected.
  if (result.Read() == numeric::kErrorText) return std::nullopt;
  return inputs;
}

void FindMargin(const numeric::SampleSizeInputs& inputs, std::int32_t sampleSize, const PlanningOptions& options,
                SurveyOutcome& outcome) {
  // `decimals` sets the grid of margins tried. `sampleSize` is the limit the needed sample must
  // not exceed.
  const numeric::MarginSteps steps =
      numeric::FindMarginOfError(inputs, sampleSize, options.decimals, SurveyDesignOf(options));
  // A design the core does not take refuses the row, with only the fault cell written.
  if (steps.problem != numeric::SurveyProblem::kNone) {
    outcome.refused = true;
    outcome.Cell(Column::kFault) = SurveyProblemText(steps.problem);
    return;
  }
  // This is written before the margin check, so the computed design effect is shown even when no
  // margin fits.
  if (steps.computedDesignEffect) {
    outcome.Cell(Column::kComputedDesignEffect) = DesignEffectCell(*steps.computedDesignEffect);
  }
  // An empty margin means no margin on the grid up to 100 fits the sample.
  if (!steps.margin) {
    outcome.faulted = true;
    outcome.Cell(Column::kFault) = "no margin up to 100 fits a sample of " + std::to_string(sampleSize);
    return;
  }
  outcome.Cell(Column::kMarginOfError) = *steps.margin;
}

void RunMargin(const CalculationInputs& texts, const PlanningOptions& options, SurveyOutcome& outcome) {
  outcome.Clear();
  std::int32_t sampleSize = 0;
  // In this calculation the third input slot holds the sample size to judge. It is read first, and
  // a bad one refuses the row, which then gets no methods paragraph.
  if (std::string problem = ReadSampleSizeToJudge(texts.maximumError, sampleSize); !problem.empty()) {
    outcome.refused = true;
    outcome.Cell(Column::kFault) = std::move(problem);
    return;
  }
  numeric::StringResultText result;
  try {
    // The result starts empty, so the later comparison with the error text sees only what this run
    // wrote.
    result.Write("");
    if (const auto inputs = ReadMarginInputs(texts, result)) FindMargin(*inputs, sampleSize, options, outcome);
  } catch (const fault::Fault& fault) {
    outcome.faulted = true;
    outcome.Cell(Column::kFault) = fault::WithFullStop(fault.Message());
  }
  // This check runs after a fault too. A rejected row shows the error text in its margin cell.
  if (result.Text() == numeric::kErrorText) {
    outcome.rejected = true;
    outcome.Cell(Column::kMarginOfError) = result.Text();
  }
}

}  // namespace

// The third input is marked as not typed, so a rejected row names only the population and the
// prevalence.
const CalculationDescription kMarginCalculation = {
    "margin of error",
    {"population", "prevalence", "sample_size", "design_effect"},
    false,
    Column::kMarginOfError,
    &MarginColumns,
    &CheckMargin,
    &RunMargin,
    &MarginMethods,
};

}  // namespace calc
