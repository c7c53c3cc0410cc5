// SPDX-License-Identifier: MIT
#include "numeric/planned_sample_size.h"

#include "numeric/sample_size_texts.h"

namespace numeric {

// This runs the same unrounded steps as the dialog's calculation, but with the chosen level's z²
// in place of the fixed factor. MakeWhole then applies the chosen rounding and raises EInvalidOp
// beyond 32 bits.
SampleSizeSteps EvaluatePlannedSampleSize(const SampleSizeInputs& inputs, const PlanningChoices& choices) {
  SampleSizeSteps steps = EvaluateSampleSizeBeforeRounding(inputs, choices.level->zSquared);
  steps.i = MakeWhole(ToExtended(steps.n), choices.rounding);
  return steps;
}

// Unreadable inputs return empty, and reporting them is left to ReadSampleSizeInputs. Otherwise
// the whole sample size i is written to `result` and all the steps are returned.
std::optional<SampleSizeSteps> PlanSampleSize(std::string_view populationText, std::string_view prevalenceText,
                                              std::string_view maximumErrorText,
                                              std::string_view designEffectText, const PlanningChoices& choices,
                                              ResultText& result) {
  const auto inputs = ReadSampleSizeInputs(populationText, prevalenceText, maximumErrorText, designEffectText, result);
  if (!inputs) return std::nullopt;
  const SampleSizeSteps steps = EvaluatePlannedSampleSize(*inputs, choices);
  WriteSampleSize(steps.i, result);
  return steps;
}

}  // namespace numeric
