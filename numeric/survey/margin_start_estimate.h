// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "numeric/survey_design.h"

namespace numeric {

// Where the margin's search starts, on the grid of `decimals` decimals: ⌈g × 10^decimals⌉
// with g = √(X × ((N − S′) / (S′ × N))), X = ((P × z²) × (100 − P)) × D, the margin at
// which the unrounded size X / (g² + X / N) is S′, the most that whole clusters of the
// design fit in S (S itself for a simple sample); with relative error (g × 100) / P.
// `last` when S′ is below 1 or a step faults. Only a start: it decides how many probes
// the search makes, never the margin it finds.
std::int64_t MarginStartStep(const SampleSizeInputs& inputs, SixByteReal designEffect, std::int32_t sampleSize,
                             int decimals, const SurveyDesign& design, std::int64_t last);

}  // namespace numeric
