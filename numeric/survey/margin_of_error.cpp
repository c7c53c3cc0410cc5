// SPDX-License-Identifier: MIT
#include <array>

#include "margin_start_estimate.h"
#include "numeric/faults.h"
#include "numeric/format_fixed.h"
#include "numeric/parse_decimal.h"
#include "numeric/small_integers.h"
#include "numeric/survey_design.h"
#include "smallest_fitting_step.h"

namespace numeric {

namespace {

// Both constants are indexed by `decimals`, and the array's five entries are what limit `decimals`
// to 0 to 4 below.
constexpr Extended kZero = SmallIntegerValue(0);
constexpr std::array<std::int64_t, 5> kGridStepsPerUnit = {1, 10, 100, 1000, 10000};

std::optional<SurveyProblem> InputProblem(const SampleSizeInputs& inputs) {
  const Extended prevalence = ToExtended(inputs.prevalence);
  if (ToExtended(inputs.population) <= kZero) return SurveyProblem::kMarginPopulation;
  if (prevalence < kZero || prevalence > kHundred) return SurveyProblem::kMarginPrevalence;
  return std::nullopt;
}

// A census (S >= N) needs no margin at all, and a prevalence of exactly 0 or 100 makes P × (100 −
// P) zero, so no error term is needed either.
bool NeedsNoMargin(const SampleSizeInputs& inputs, std::int32_t sampleSize) {
  const Extended prevalence = ToExtended(inputs.prevalence);
  return Extended::FromInt(sampleSize) >= ToExtended(inputs.population) || prevalence == kZero ||
         prevalence == kHundred;
}

// Whether the grid value j, entered as its printed text, needs at most `sampleSize`.
class GridProbe {
 public:
  // The probe keeps its own copies because each call overwrites maximumError. It forces the wald
  // method with rounding up, whatever the caller's design asks for.
  GridProbe(const SampleSizeInputs& inputs, std::int32_t sampleSize, int decimals, const SurveyDesign& design)
      : inputs_(inputs), design_(design), sampleSize_(sampleSize), decimals_(decimals) {
    design_.method = SizeMethod::kWald;
    design_.rounding = WholeNumberRounding::kUp;
  }

  // Step j goes through its printed text and back, for example j = 50 with 2 decimals gives
  // "0.50", so the probe sees the value that typing that text would store. With relative error the
  // value is R, and EvaluateSurvey converts it. With clusters the total of whole clusters is
  // compared, not n.
  bool operator()(std::int64_t step) {
    inputs_.maximumError = ToSixByteReal(ParseDecimal(FormatScaledInteger(step, decimals_)).value);
    try {
      const SurveySteps steps = EvaluateSurvey(inputs_, design_);
      return steps.total.value_or(steps.sampleSize) <= sampleSize_;
    } catch (const EMathError&) {
      return false;  // a fault counts as needing more
    }
  }

 private:
  SampleSizeInputs inputs_;
  SurveyDesign design_;
  std::int32_t sampleSize_;
  int decimals_;
};

}  // namespace

// The checks run in a fixed order: input problems first, then the design effect. The design effect
// is computed even when it is then rejected. An unsupported `decimals` gives no margin but still
// problem kNone.
MarginSteps FindMarginOfError(const SampleSizeInputs& inputs, std::int32_t sampleSize, int decimals,
                              const SurveyDesign& design) {
  MarginSteps steps;
  if (const auto problem = InputProblem(inputs)) {
    steps.problem = *problem;
    return steps;
  }
  SixByteReal designEffect = inputs.designEffect;
  if (design.intraCluster) {
    designEffect = IntraClusterDesignEffect(*design.intraCluster);
    steps.computedDesignEffect = designEffect;
  }
  if (ToExtended(designEffect) <= kZero) {
    steps.problem = SurveyProblem::kMarginDesignEffect;
    return steps;
  }
  if (decimals < 0 || decimals >= static_cast<int>(kGridStepsPerUnit.size())) return steps;
  if (NeedsNoMargin(inputs, sampleSize)) {
    steps.margin = FormatScaledInteger(0, decimals);
    return steps;
  }
  // The top of the grid is 100 percentage points, for example 10000 steps of 0.01 when decimals is
  // 2.
  const std::int64_t last = 100 * kGridStepsPerUnit[static_cast<std::size_t>(decimals)];
  const std::int64_t start = MarginStartStep(inputs, designEffect, sampleSize, decimals, design, last);
  // The start only decides how many probes are made. The result is empty when even step `last`
  // does not fit.
  const auto step = SmallestFittingStep(start, last, GridProbe(inputs, sampleSize, decimals, design));
  if (step) steps.margin = FormatScaledInteger(*step, decimals);
  return steps;
}

}  // namespace numeric
