// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "numeric/confidence_levels.h"
#include "numeric/sample_size_formula.h"
#include "numeric/six_byte_real.h"
#include "numeric/whole_number_rounding.h"

namespace numeric {

// How the maximum error is stated: in percentage points, or as a percentage of P.
enum class ErrorKind { kAbsolute, kRelative };

// Which formula sizes the sample: the dialog's ("wald"), or the coverage-survey rule
// of an effective sample size ("coverage").
enum class SizeMethod { kWald, kCoverage };

// The design effect from an intra-cluster correlation ρ and a cluster size M,
// optionally with the coefficient of variation of the cluster sizes.
struct IntraClusterDesign {
  SixByteReal icc;                   // ρ, stored
  std::int32_t clusterSize = 1;      // M, 1 to 1,000,000
  std::optional<SixByteReal> cv;     // CV, stored
};

// Everything a survey calculation is asked for beyond the four inputs. With
// neither `intraCluster` nor `clusters` it is a simple sample.
struct SurveyDesign {
  const ConfidenceLevel* level = &DefaultConfidenceLevel();
  WholeNumberRounding rounding = WholeNumberRounding::kNearest;  // wald only
  ErrorKind error = ErrorKind::kAbsolute;
  SizeMethod method = SizeMethod::kWald;
  std::optional<IntraClusterDesign> intraCluster;
  std::optional<std::int32_t> clusters;  // K, 1 to 1,000,000, with the given design effect
};

// A stored input outside what a calculation allows: not a fault of the arithmetic,
// the caller reports it as a bad value.
enum class SurveyProblem {
  kNone,
  kCoverageBounds,      // coverage: needs 0 < E < 50 and 0 <= P <= 100 (E after relative)
  kMarginPopulation,    // margin: a population of 0 or below
  kMarginPrevalence,    // margin: a prevalence outside 0 to 100
  kMarginDesignEffect,  // margin: a design effect of 0 or below
};

// Every number a survey calculation gives.
struct SurveySteps {
  SurveyProblem problem = SurveyProblem::kNone;  // when not kNone, nothing below is set
  std::optional<SixByteReal> computedDesignEffect;  // with intraCluster
  std::optional<std::int32_t> effectiveSampleSize;  // coverage: ESS′
  std::int32_t sampleSize = 0;                      // n
  std::optional<std::int64_t> clustersNeeded;       // with intraCluster: ⌈n / M⌉
  std::optional<std::int64_t> perCluster;           // with clusters: ⌈n / K⌉
  std::optional<std::int64_t> total;                // with either: whole clusters
};

// The design effect of an intra-cluster design, stored:
//   D = store(((M − 1) × ρ) + 1), or with CV
//   D = store(((((CV × CV) + 1) × M) − 1) × ρ + 1).
SixByteReal IntraClusterDesignEffect(const IntraClusterDesign& design);

// The maximum error in percentage points: E as stored, or with relative error
// store((R × P) / 100).
SixByteReal AbsoluteMaximumError(const SampleSizeInputs& inputs, ErrorKind error);

// The sample size of a survey on stored inputs (inputs.designEffect is the typed or
// default D, replaced by the computed one with intraCluster). Raises the faults of
// its extended steps and EInvalidOp beyond 32-bit sizes.
SurveySteps EvaluateSurvey(const SampleSizeInputs& inputs, const SurveyDesign& design);

// The margin of error that a sample of `sampleSize` buys, on the grid 10^−decimals
// (0 to 4): the printed margin with `decimals` decimals ("0.50"), or empty when no
// margin up to 100 fits (`problem` kNone then). inputs.maximumError is not used.
struct MarginSteps {
  SurveyProblem problem = SurveyProblem::kNone;
  std::optional<SixByteReal> computedDesignEffect;  // with intraCluster
  std::optional<std::string> margin;
};
MarginSteps FindMarginOfError(const SampleSizeInputs& inputs, std::int32_t sampleSize, int decimals,
                              const SurveyDesign& design);

}  // namespace numeric
