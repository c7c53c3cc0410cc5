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
  std::optional<std::int32_t> clusters;  // K, 1 to 1,000,000, with the given design effect;
                                         // not used with intraCluster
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

// In all of the calculations below, as in EvaluatePlannedSampleSize, each step is one
// extended operation, in the order written, store() is the six-byte store, constants
// (1, 2, 4, 8, 30, 50, 70, 100) and M are exact, and ⌈x⌉ of an extended x is
// RoundUpToInteger(x), which raises EInvalidOp outside the 32-bit range.

// The design effect of an intra-cluster design, stored:
//   D = store(((M − 1) × ρ) + 1), or with CV
//   D = store(((((CV × CV) + 1) × M) − 1) × ρ + 1).
SixByteReal IntraClusterDesignEffect(const IntraClusterDesign& design);

// The maximum error in percentage points: E as stored, or with relative error
// store((R × P) / 100).
SixByteReal AbsoluteMaximumError(const SampleSizeInputs& inputs, ErrorKind error);

// The sample size of a survey on stored inputs (inputs.designEffect is the typed or
// default D, replaced by the computed one with intraCluster). Raises the faults of
// its extended steps and EInvalidOp beyond 32-bit sizes. The steps:
//   1. E = AbsoluteMaximumError(inputs, design.error).
//   2. Coverage only: unless 0 < E < 50 and 0 <= P <= 100, the problem kCoverageBounds
//      and nothing else.
//   3. With intraCluster, D = IntraClusterDesignEffect (computedDesignEffect).
//   4. wald: n = EvaluatePlannedSampleSize on N, P, E, D with the level and rounding.
//      coverage, with z and z² the level's quantileZ and quantileZSquared,
//      p = P / 100 and d = E / 100:
//        k = 1                                   for 30 <= P <= 70
//            (4 × (p + d)) × ((1 − p) − d)       for E <= P < 30
//            (4 × (p − d)) × ((1 − p) + d)       for 70 < P <= 100 − E (exactly: E <= 100 − P,
//                                                 which is exact there)
//            (8 × d) × (1 − (2 × d))             otherwise
//        v = ((((k × z²) / (4 × (d × d))) + (1 / d)) − (2 × z²)) + ((z + 2) / k)
//        ESS = ⌈v⌉;  ESS′ = ⌈ESS / (1 + ((ESS − 1) / N))⌉  (effectiveSampleSize)
//        n = the least integer not below ESS′ × D₄ / 10^4, exactly in integers, with
//            D₄ = ScaledToDecimals(D, 4); EInvalidOp when n, or D₄, is out of range.
//      The rounding is not used: coverage rounds up by its definition.
//   5. With intraCluster: clustersNeeded = ⌈n / M⌉, total = clustersNeeded × M; else with
//      clusters: perCluster = ⌈n / K⌉, total = perCluster × K; exact 64-bit integers, and
//      0 clusters (or 0 per cluster) and a total of 0 for n <= 0.
SurveySteps EvaluateSurvey(const SampleSizeInputs& inputs, const SurveyDesign& design);

// The margin of error that a sample of `sampleSize` buys, on the grid 10^−decimals
// (0 to 4; any other gives no margin): the printed margin with `decimals` decimals
// ("0.50"), or empty when no margin up to 100 fits (`problem` kNone then).
// inputs.maximumError is not used. The calculation is the wald one rounded up: the
// design's method and rounding are not used. The steps, with S the sample size:
//   1. N <= 0 is the problem kMarginPopulation, then P outside 0 to 100 the problem
//      kMarginPrevalence; nothing else is set.
//   2. D is the computed design effect with intraCluster (computedDesignEffect, set
//      also when the problem follows), else the given one; D <= 0 is the problem
//      kMarginDesignEffect.
//   3. A census (S >= N) or P of 0 or 100 gives the margin 0 ("0.00").
//   4. Otherwise the margin is FormatScaledInteger(j, decimals) for the least j from 0
//      to 100 × 10^decimals that fits: with the grid text T = FormatScaledInteger(j,
//      decimals), EvaluateSurvey with maximum error store(ParseDecimal(T)) (with
//      relative error, R) and rounding up gives a sample size, or with clusters a
//      total, of at most S. A probe that faults does not fit. Empty when none fits.
// Every step of a probe is monotonic, so the needed size never grows with j: a search
// that starts from an estimate finds the least j, and the estimate decides only how
// many probes that takes. Raises what IntraClusterDesignEffect raises.
struct MarginSteps {
  SurveyProblem problem = SurveyProblem::kNone;
  std::optional<SixByteReal> computedDesignEffect;  // with intraCluster
  std::optional<std::string> margin;
};
MarginSteps FindMarginOfError(const SampleSizeInputs& inputs, std::int32_t sampleSize, int decimals,
                              const SurveyDesign& design);

}  // namespace numeric
