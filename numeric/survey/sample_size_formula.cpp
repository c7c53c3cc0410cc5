// SPDX-License-Identifier: MIT
#include "numeric/sample_size_formula.h"

#include <array>

#include "numeric/round_to_integer.h"

namespace numeric {

namespace {

// 100, held as a single-precision constant (exact).
Extended Hundred() {
  static const Extended hundred = Extended::FromSingleBits(0x42C80000);
  return hundred;
}

}  // namespace

Extended ConfidenceFactor() {
  // Least significant byte first: significand F5DCC63F141205BC, sign and exponent 4000.
  static const Extended c =
      Extended::FromBytes(std::array<std::uint8_t, 10>{0xBC, 0x05, 0x12, 0x14, 0x3F, 0xC6, 0xDC, 0xF5, 0x00, 0x40});
  return c;
}

SampleSizeSteps EvaluateSampleSize(const SampleSizeInputs& inputs) {
  const Extended population = ToExtended(inputs.population);
  const Extended prevalence = ToExtended(inputs.prevalence);
  const Extended maximumError = ToExtended(inputs.maximumError);
  const Extended designEffect = ToExtended(inputs.designEffect);

  SampleSizeSteps steps;
  steps.complement = ToSixByteReal(Hundred() - prevalence);
  steps.t1 = prevalence * ConfidenceFactor();
  steps.t2 = ToExtended(steps.complement) * steps.t1;
  steps.t3 = designEffect * steps.t2;
  steps.numerator = ToSixByteReal(steps.t3);
  const Extended numerator = ToExtended(steps.numerator);
  steps.e2 = maximumError * maximumError;
  steps.r = numerator / population;
  steps.s = steps.r + steps.e2;
  steps.q = numerator / steps.s;
  steps.n = ToSixByteReal(steps.q);
  steps.i = RoundToInteger(ToExtended(steps.n));
  return steps;
}

}  // namespace numeric
