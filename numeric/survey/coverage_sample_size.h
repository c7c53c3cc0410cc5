// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "numeric/confidence_levels.h"
#include "numeric/sample_size_formula.h"

namespace numeric {

// Whether stored P and E (after relative error) lie within the coverage rule's
// bounds: 0 < E < 50 and 0 <= P <= 100.
bool WithinCoverageBounds(SixByteReal prevalence, SixByteReal maximumError);

// The factor k of the rule's table on the stored percentages P and E, with p = P / 100
// and d = E / 100.
Extended CoverageTableFactor(Extended prevalence, Extended maximumError, Extended p, Extended d);

// The coverage rule's step 4 of EvaluateSurvey (survey_design.h) on inputs within
// its bounds: the effective sample size ESS′ and the sample size n.
struct CoverageSizes {
  std::int32_t effective = 0;
  std::int32_t sampleSize = 0;
};
CoverageSizes EvaluateCoverageSampleSize(const SampleSizeInputs& inputs, const ConfidenceLevel& level);

}  // namespace numeric
