// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string_view>

#include "numeric/confidence_levels.h"
#include "numeric/result_text.h"
#include "numeric/sample_size_formula.h"
#include "numeric/whole_number_rounding.h"

namespace numeric {

// What a planning calculation is asked for beyond the four inputs.
struct PlanningChoices {
  const ConfidenceLevel* level = &DefaultConfidenceLevel();
  WholeNumberRounding rounding = WholeNumberRounding::kNearest;
};

// The sample-size formula at the chosen confidence level, made whole the chosen way.
// In our extended arithmetic, with store() the six-byte store and every operation
// one extended operation rounded to a 64-bit significand, to nearest with ties to
// even (N, P, E, D the stored inputs, z² the level's factor):
//   Q  = store(100 - P)
//   t1 = P × z²;  t2 = Q × t1;  t3 = D × t2;  X = store(t3)
//   e2 = E × E;   r = X / N;    s = r + e2;   q = X / s;  n = store(q)
//   i  = n rounded to the nearest 32-bit integer, a tie to the even one ("nearest"),
//        or the smallest 32-bit integer not below n ("up")
// steps.n is the value before the final rounding, steps.i the whole sample size. At
// 95 % with "nearest" these are exactly the steps of EvaluateSampleSize. Raises what
// EvaluateSampleSize raises, at the same steps.
SampleSizeSteps EvaluatePlannedSampleSize(const SampleSizeInputs& inputs, const PlanningChoices& choices);

// The planning calculation on the dialog's four texts, reading, marking, writing and
// faulting exactly as CalculateSampleSize does; at 95 % with "nearest" it leaves the
// same result text after the same writes. Gives the steps when it wrote a whole
// number, empty when it stopped at "ERROR".
std::optional<SampleSizeSteps> PlanSampleSize(std::string_view populationText, std::string_view prevalenceText,
                                              std::string_view maximumErrorText,
                                              std::string_view designEffectText, const PlanningChoices& choices,
                                              ResultText& result);

}  // namespace numeric
