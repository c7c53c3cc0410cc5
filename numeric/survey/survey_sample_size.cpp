// SPDX-License-Identifier: MIT
#include "coverage_sample_size.h"
#include "numeric/planned_sample_size.h"
#include "numeric/survey_design.h"
#include "whole_clusters.h"

namespace numeric {

namespace {

// Only the coverage method records ESS′. The wald method uses the design's level and rounding
// through the planning calculation.
std::int32_t SampleSizeOf(const SampleSizeInputs& inputs, const SurveyDesign& design, SurveySteps& steps) {
  if (design.method == SizeMethod::kWald) {
    return EvaluatePlannedSampleSize(inputs, {design.level, design.rounding}).i;
  }
  const CoverageSizes sizes = EvaluateCoverageSampleSize(inputs, *design.level);
  steps.effectiveSampleSize = sizes.effective;
  return sizes.sampleSize;
}

// With both set, intraCluster wins and `clusters` is ignored.
void CountClusters(const SurveyDesign& design, SurveySteps& steps) {
  if (design.intraCluster) {
    const WholeClusters clusters = ClustersFor(steps.sampleSize, design.intraCluster->clusterSize);
    steps.clustersNeeded = clusters.count;
    steps.total = clusters.total;
  } else if (design.clusters) {
    const WholeClusters clusters = ClustersFor(steps.sampleSize, *design.clusters);
    steps.perCluster = clusters.count;
    steps.total = clusters.total;
  }
}

}  // namespace

// The error is made absolute before the coverage bounds are tested. A bounds problem returns
// before IntraClusterDesignEffect runs, so computedDesignEffect stays unset then.
SurveySteps EvaluateSurvey(const SampleSizeInputs& inputs, const SurveyDesign& design) {
  SampleSizeInputs used = inputs;
  used.maximumError = AbsoluteMaximumError(inputs, design.error);
  SurveySteps steps;
  if (design.method == SizeMethod::kCoverage && !WithinCoverageBounds(used.prevalence, used.maximumError)) {
    steps.problem = SurveyProblem::kCoverageBounds;
    return steps;
  }
  if (design.intraCluster) {
    used.designEffect = IntraClusterDesignEffect(*design.intraCluster);
    steps.computedDesignEffect = used.designEffect;
  }
  // The sample size has to be stored first, because CountClusters reads it from `steps`.
  steps.sampleSize = SampleSizeOf(used, design, steps);
  CountClusters(design, steps);
  return steps;
}

}  // namespace numeric
