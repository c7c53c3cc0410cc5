// SPDX-License-Identifier: MIT
#include "calc/survey_inputs.h"

namespace calc {

// Copies the options the numeric code reads; an intra-cluster design is set only when both icc and
// cluster size are present, with the cluster CV passed on whether set or not.
numeric::SurveyDesign SurveyDesignOf(const PlanningOptions& options) {
  numeric::SurveyDesign design;
  design.level = options.level;
  design.rounding = options.rounding;
  design.error = options.error;
  design.method = options.method;
  if (options.icc && options.clusterSize) {
    design.intraCluster = numeric::IntraClusterDesign{*options.icc, *options.clusterSize, options.clusterCv};
  }
  // The cluster count is copied as it stands, set or not.
  design.clusters = options.clusters;
  return design;
}

std::string SurveyProblemText(numeric::SurveyProblem problem) {
  using Problem = numeric::SurveyProblem;
  switch (problem) {
    case Problem::kNone:
      // kNone breaks out of the switch and yields the empty string from the final return, as does
      // any value no case names.
      break;
    case Problem::kCoverageBounds:
      return "the coverage method needs a maximum error above 0 and below 50 and a prevalence from 0 to 100";
    case Problem::kMarginPopulation:
      return "the margin needs a population above 0";
    case Problem::kMarginPrevalence:
      return "the margin needs a prevalence from 0 to 100";
    case Problem::kMarginDesignEffect:
      return "the margin needs a design effect above 0";
  }
  return {};
}

}  // namespace calc
