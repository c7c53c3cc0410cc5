// SPDX-License-Identifier: MIT
#include "numeric/sample_size_formula.h"

#include "numeric/round_to_integer.h"
#include "numeric/small_integers.h"

namespace numeric {

namespace {


// The steps up to the store of n, inlined into both public forms so that the dialog's
// calculation pays no call for the factor it shares with the planning calculation.
inline SampleSizeSteps EvaluateUpToTheStore(const SampleSizeInputs& inputs, Extended confidenceFactor) {
  const Extended population = ToExtended(inputs.population);
  const Extended prevalence = ToExtended(inputs.prevalence);
  const Extended maximumError = ToExtended(inputs.maximumError);
  const Extended designEffect = ToExtended(inputs.designEffect);

  // Formed in locals and gathered at the end, so that the steps are written once.
  const SixByteReal complement = ToSixByteReal(kHundred - prevalence);
  const Extended t1 = prevalence * confidenceFactor;
  const Extended t2 = ToExtended(complement) * t1;
  const Extended t3 = designEffect * t2;
  const SixByteReal numerator = ToSixByteReal(t3);
  const Extended x = ToExtended(numerator);
  const Extended e2 = maximumError * maximumError;
  const Extended r = x / population;
  const Extended s = r + e2;
  const Extended q = x / s;
  return SampleSizeSteps{.complement = complement, .t1 = t1, .t2 = t2, .t3 = t3, .numerator = numerator,
                         .e2 = e2, .r = r, .s = s, .q = q, .n = ToSixByteReal(q), .i = 0};
}


}  // namespace

Extended ConfidenceFactor() {
  // Significand F5DCC63F141205BC, sign and exponent 4000.
  return Extended::FromFields(false, 0x4000, 0xF5DCC63F141205BCULL);
}

SampleSizeSteps EvaluateSampleSize(const SampleSizeInputs& inputs) {
  SampleSizeSteps steps = EvaluateUpToTheStore(inputs, ConfidenceFactor());
  steps.i = RoundToInteger(ToExtended(steps.n));
  return steps;
}

SampleSizeSteps EvaluateSampleSizeBeforeRounding(const SampleSizeInputs& inputs, Extended confidenceFactor) {
  return EvaluateUpToTheStore(inputs, confidenceFactor);
}

}  // namespace numeric
