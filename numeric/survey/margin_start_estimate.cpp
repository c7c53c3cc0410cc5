// SPDX-License-Identifier: MIT
#include "margin_start_estimate.h"

#include <array>

#include "numeric/faults.h"
#include "numeric/round_up_to_integer.h"
#include "numeric/small_integers.h"

namespace numeric {

namespace {

// Indexed by `decimals`: 10^decimals as extended values, used to scale g onto the grid.
constexpr std::array<Extended, 5> kGridScales = {SmallIntegerValue(1), SmallIntegerValue(10), SmallIntegerValue(100),
                                                 SmallIntegerValue(1000), SmallIntegerValue(10000)};

// The most of `sampleSize` that whole clusters of the design fill.
std::int32_t SizeInWholeClusters(std::int32_t sampleSize, const SurveyDesign& design) {
  // With clusters the divisor is K, because totals there are multiples of K. For example S = 105
  // with K = 10 gives 100.
  const std::int32_t clusterSize = design.intraCluster ? design.intraCluster->clusterSize : design.clusters.value_or(1);
  return sampleSize / clusterSize * clusterSize;
}

}  // namespace

std::int64_t MarginStartStep(const SampleSizeInputs& inputs, SixByteReal designEffect, std::int32_t sampleSize,
                             int decimals, const SurveyDesign& design, std::int64_t last) {
  const std::int32_t fitting = SizeInWholeClusters(sampleSize, design);
  // If S is below one whole cluster, no unrounded size can match it, so the search starts at the
  // top of the grid.
  if (fitting < 1) return last;
  try {
    const Extended prevalence = ToExtended(inputs.prevalence);
    const Extended population = ToExtended(inputs.population);
    const Extended size = Extended::FromInt(fitting);
    // Here S′ <= S < N, because a census never reaches this function, so N − S′ is positive. Each
    // step is one extended operation, in the header's order.
    const Extended x = ((prevalence * design.level->zSquared) * (kHundred - prevalence)) * ToExtended(designEffect);
    Extended margin = SquareRoot(x * ((population - size) / (size * population)));
    if (design.error == ErrorKind::kRelative) margin = (margin * kHundred) / prevalence;
    return RoundUpToInteger(margin * kGridScales[static_cast<std::size_t>(decimals)]);
  } catch (const EMathError&) {
    // Any fault, such as a division by P, only moves the start to the top, since the search finds
    // the same margin from anywhere.
    return last;
  }
}

}  // namespace numeric
