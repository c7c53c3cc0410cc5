// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "differential_cases.h"
#include "exact_value.h"
#include "numeric/faults.h"
#include "numeric/format_fixed.h"
#include "numeric/planned_sample_size.h"
#include "numeric/survey_design.h"
#include "stored_input.h"

namespace {

using numeric::ErrorKind;
using numeric::IntraClusterDesign;
using numeric::SurveyDesign;
using numeric::WholeNumberRounding;
using testing_support::Stored;
using testing_support::StoredInputs;

// A population text so large that the result is as if there were no limit: the fourth published
// case gives 545 with it, and the fifth gives 480 with N 4000.
constexpr const char* kNoLimit = "1e30";

// Looks up a confidence level by its percent text. The tests pass only "95" and "90", and the
// pointer is stored in SurveyDesign::level exactly as found.
const numeric::ConfidenceLevel* Level(std::string_view percent) { return numeric::FindConfidenceLevel(percent); }

// Builds the intra-cluster design from stored values. When no cv text is given, cv stays nullopt,
// and the design effect then equals the one for cv 0: ρ 0.25 with M 9 gives 3 either way.
IntraClusterDesign IntraCluster(std::string_view icc, std::int32_t clusterSize, std::optional<std::string> cv = {}) {
  IntraClusterDesign design{Stored(icc), clusterSize, std::nullopt};
  if (cv) design.cv = Stored(*cv);
  return design;
}

// Formats a computed design effect trimmed at four decimals, or "(none)" when there is none, so
// both outcomes compare as one string. For example, the stored 1.38 shows as "1.38".
std::string Shown(const std::optional<numeric::SixByteReal>& designEffect) {
  return designEffect ? numeric::FormatFixedTrimmed(numeric::ToExtended(*designEffect), 4) : "(none)";
}

// The worked examples of epiR 2.0.94 (epi.sssimpleestb, epi.ssclus1estb), rounding up.
TEST(EvaluateSurvey, ReproducesThePublishedClusterAndRelativeErrorExamples) {
  // One row per published example. A cluster count is expected only where an intra-cluster design
  // is given. The expected total is derived in the loop rather than listed.
  const struct {
    const char* what;
    const char* level;
    ErrorKind error;
    std::optional<IntraClusterDesign> intraCluster;
    numeric::SampleSizeInputs inputs;
    const char* shownDesignEffect;
    std::int32_t sampleSize;
    std::optional<std::int64_t> clusters;
  } cases[] = {
      {"ICC 0.02, M 20, P 20, E 5", "95", ErrorKind::kAbsolute, IntraCluster("0.02", 20),
       StoredInputs(kNoLimit, "20", "5"), "1.38", 340, 17},
      {"relative, ICC 0.09, M 10, P 15, R 20", "95", ErrorKind::kRelative, IntraCluster("0.09", 10),
       StoredInputs(kNoLimit, "15", "20"), "1.81", 986, 99},
      {"90 %, relative, ICC 0.2, M 75, P 46, R 10", "90", ErrorKind::kRelative, IntraCluster("0.2", 75),
       StoredInputs(kNoLimit, "46", "10"), "15.8", 5019, 67},
      {"relative, P 15, R 20", "95", ErrorKind::kRelative, std::nullopt, StoredInputs(kNoLimit, "15", "20"), "(none)",
       545, std::nullopt},
      {"relative, N 4000, P 15, R 20", "95", ErrorKind::kRelative, std::nullopt, StoredInputs("4000", "15", "20"),
       "(none)", 480, std::nullopt},
  };
  // Each case rounds up and sets the error kind and intra-cluster design. No cluster count is
  // given, so perCluster and effectiveSampleSize must stay empty.
  for (const auto& c : cases) {
    SurveyDesign design;
    design.level = Level(c.level);
    design.rounding = WholeNumberRounding::kUp;
    design.error = c.error;
    design.intraCluster = c.intraCluster;
    const numeric::SurveySteps steps = numeric::EvaluateSurvey(c.inputs, design);
    EXPECT_EQ(steps.problem, numeric::SurveyProblem::kNone) << c.what;
    EXPECT_EQ(Shown(steps.computedDesignEffect), c.shownDesignEffect) << c.what;
    EXPECT_EQ(steps.sampleSize, c.sampleSize) << c.what;
    EXPECT_EQ(steps.clustersNeeded, c.clusters) << c.what;
    // The total is the clusters needed times the cluster size: 17 × 20 = 340, 99 × 10 = 990 and 67
    // × 75 = 5025. The dereference is reached only in rows that list clusters, and each of those
    // rows also has an intra-cluster design.
    const std::optional<std::int64_t> total =
        c.clusters ? std::optional<std::int64_t>(*c.clusters * c.intraCluster->clusterSize) : std::nullopt;
    EXPECT_EQ(steps.total, total) << c.what;
    EXPECT_FALSE(steps.perCluster.has_value()) << c.what;
    EXPECT_FALSE(steps.effectiveSampleSize.has_value()) << c.what;
  }
}

// A SMART-style survey of 30 clusters with a design effect of 1.5, rounded to nearest.
TEST(EvaluateSurvey, AGivenNumberOfClustersTakesWholeClustersOfTheSampleSize) {
  // Only the cluster count is set. The design effect 1.5 comes as the fourth stored input rather
  // than from an ICC, so there is no computed design effect and no clusters-needed count.
  SurveyDesign design;
  design.clusters = 30;
  const auto steps = numeric::EvaluateSurvey(StoredInputs(kNoLimit, "12", "3", "1.5"), design);
  // Spreading 676 over 30 clusters needs 22.53 per cluster, which is taken up to 23 whole, so the
  // total of 23 × 30 = 690 exceeds the sample size.
  EXPECT_EQ(steps.sampleSize, 676);
  EXPECT_EQ(steps.perCluster, 23);
  EXPECT_EQ(steps.total, 690);
  EXPECT_FALSE(steps.clustersNeeded.has_value());
  EXPECT_FALSE(steps.computedDesignEffect.has_value());
}

// The WHO manual's Table C: ICC 1/6 written 0.1667, shown at two decimals.
TEST(IntraClusterDesignEffect, ReproducesThePublishedDesignEffectsAtTwoDecimals) {
  const struct {
    std::int32_t clusterSize;
    const char* shown;
  } cases[] = {{5, "1.67"}, {7, "2"}, {10, "2.5"}, {15, "3.33"}, {20, "4.17"}};
  for (const auto& c : cases) {
    const auto designEffect = numeric::IntraClusterDesignEffect(IntraCluster("0.1667", c.clusterSize));
    EXPECT_EQ(numeric::FormatFixedTrimmed(numeric::ToExtended(designEffect), 2), c.shown) << c.clusterSize;
  }
}

// Exact values where every step is exact (ρ and CV dyadic), and stored results of inexact
// ones shown at four decimals.
TEST(IntraClusterDesignEffect, TakesTheClusterSizesVariationIntoAccount) {
  const struct {
    IntraClusterDesign design;
    const char* exact;
  } cases[] = {
      {IntraCluster("0.25", 9), "3"},                   // 8 × 0.25 + 1
      {IntraCluster("0.25", 9, "0.5"), "3.5625"},       // ((1.25 × 9) − 1) × 0.25 + 1
      {IntraCluster("0.125", 1, "0"), "1"},             // M 1 and no variation: no clustering
      {IntraCluster("0.125", 1, "2"), "1.5"},           // ((5 × 1) − 1) × 0.125 + 1
      {IntraCluster("-0.5", 3), "0"},                   // a negative ρ can bring D to 0
      {IntraCluster("0.0625", 1000000), "62500.9375"},  // 999999 / 16 + 1
  };
  // ExactDecimal prints the exact binary value, so these dyadic inputs must come out with no
  // rounding at all.
  for (const auto& c : cases) {
    EXPECT_EQ(testing_support::ExactDecimal(numeric::IntraClusterDesignEffect(c.design)), c.exact) << c.exact;
  }
  // ρ 0.05 is not dyadic, so this case is compared only at four decimals: (1.25 × 20 − 1) × 0.05 +
  // 1 = 2.2.
  EXPECT_EQ(numeric::FormatFixedTrimmed(
                numeric::ToExtended(numeric::IntraClusterDesignEffect(IntraCluster("0.05", 20, "0.5"))), 4),
            "2.2");
}

TEST(IntraClusterDesignEffect, RaisesTheStoresOverflow) {
  // 1e38 × 999 and a cv of 1e20 squared (1e40) both go far past what the stored form holds. Each
  // must raise EOverflow rather than give a result.
  EXPECT_THROW(numeric::IntraClusterDesignEffect(IntraCluster("1e38", 1000, "1")), numeric::EOverflow);
  EXPECT_THROW(numeric::IntraClusterDesignEffect(IntraCluster("1", 2, "1e20")), numeric::EOverflow);
}

// An absolute error passes the third input through unchanged. A relative error is R percent of P,
// so 20 % of 15 is exactly 3.
TEST(AbsoluteMaximumError, RelativeErrorIsAStoredPercentageOfThePrevalence) {
  const auto inputs = StoredInputs("5000", "15", "20");
  EXPECT_EQ(numeric::AbsoluteMaximumError(inputs, ErrorKind::kAbsolute), Stored("20"));
  EXPECT_EQ(testing_support::ExactDecimal(numeric::AbsoluteMaximumError(inputs, ErrorKind::kRelative)), "3");
  // 0.1 × 2.5 / 100, rounded at each step and stored: the stored 0.0025 of a typed text.
  EXPECT_EQ(numeric::AbsoluteMaximumError(StoredInputs("5000", "2.5", "0.1"), ErrorKind::kRelative), Stored("0.0025"));
  // 1e30 percent of 1e30 is 1e58, which is beyond the stored range, so the relative conversion
  // itself throws.
  EXPECT_THROW(numeric::AbsoluteMaximumError(StoredInputs("5000", "1e30", "1e30"), ErrorKind::kRelative),
               numeric::EOverflow);
}

// The wald method is the planning calculation itself, at every level and both roundings.
TEST(EvaluateSurvey, ASimpleWaldSampleIsThePlanningCalculation) {
  // The fixed seed makes the 20000 generated cases repeatable. The XOR gives this test a sequence
  // of its own from the shared calculation seed.
  differential_cases::TextGenerator generate(differential_cases::kCalculationSeed ^ 0x5E1);
  int compared = 0;
  for (int i = 0; i < 20000; ++i) {
    const auto texts = differential_cases::NextCalculationCase(generate, i);
    // The confidence level cycles by index, and the rounding alternates between up and nearest.
    const auto& level = numeric::kConfidenceLevels[static_cast<std::size_t>(i) % numeric::kConfidenceLevels.size()];
    const auto rounding = i % 2 == 0 ? WholeNumberRounding::kUp : WholeNumberRounding::kNearest;
    numeric::SampleSizeInputs inputs;
    // Texts that cannot be stored are skipped and not counted. This is why at least 15000 of the
    // 20000 cases must be compared at the end.
    try {
      inputs = StoredInputs(texts[0], texts[1], texts[2], texts[3]);
    } catch (const numeric::EMathError&) {
      continue;  // a text beyond the six-byte range
    }
    std::string planned;
    std::string survey;
    // An exception is turned into its class name, so the two paths must agree either on the number
    // or on the kind of exception.
    try {
      planned = std::to_string(numeric::EvaluatePlannedSampleSize(inputs, {&level, rounding}).i);
    } catch (const numeric::EMathError& fault) {
      planned = fault.ClassName();
    }
    try {
      // With no clusters, no intra-cluster data and the default error kind, EvaluateSurvey must
      // reduce to the planned calculation.
      SurveyDesign design;
      design.level = &level;
      design.rounding = rounding;
      survey = std::to_string(numeric::EvaluateSurvey(inputs, design).sampleSize);
    } catch (const numeric::EMathError& fault) {
      survey = fault.ClassName();
    }
    EXPECT_EQ(survey, planned) << texts[0] << ' ' << texts[1] << ' ' << texts[2] << ' ' << texts[3];
    ++compared;
  }
  EXPECT_GT(compared, 15000);
}

// Both kinds of design get a huge population and an error of 0.5. P 0 and P 150 give a sample of
// zero or less, which must yield zero clusters and a zero total rather than a negative count.
TEST(EvaluateSurvey, NoSampleGivesNoClusters) {
  SurveyDesign byIcc;
  byIcc.intraCluster = IntraCluster("0.02", 20);
  SurveyDesign byCount;
  byCount.clusters = 30;
  // P 0 needs no sample; P 150 gives a negative one.
  for (const char* prevalence : {"0", "150"}) {
    const auto inputs = StoredInputs("1000000000", prevalence, "0.5");
    const auto icc = numeric::EvaluateSurvey(inputs, byIcc);
    EXPECT_LE(icc.sampleSize, 0) << prevalence;
    EXPECT_EQ(icc.clustersNeeded, 0) << prevalence;
    EXPECT_EQ(icc.total, 0) << prevalence;
    const auto count = numeric::EvaluateSurvey(inputs, byCount);
    EXPECT_LE(count.sampleSize, 0) << prevalence;
    EXPECT_EQ(count.perCluster, 0) << prevalence;
    EXPECT_EQ(count.total, 0) << prevalence;
  }
}

TEST(EvaluateSurvey, ClustersRoundUpToWholeClusters) {
  // clusterSize is passed as the number of clusters, and clusters is the expected perCluster. For
  // example, 1880 over 3 clusters needs 626.67, taken up to 627, for a total of 1881. A million
  // clusters still take one each.
  const struct {
    std::int32_t clusterSize;
    std::int64_t clusters;
    std::int64_t total;
  } cases[] = {{1, 1880, 1880}, {2, 940, 1880},  {3, 627, 1881},
               {1880, 1, 1880}, {1881, 1, 1881}, {1000000, 1, 1000000}};
  for (const auto& c : cases) {
    SurveyDesign design;
    design.rounding = WholeNumberRounding::kUp;
    design.clusters = c.clusterSize;
    const auto steps = numeric::EvaluateSurvey(StoredInputs("5000", "2", "0.5"), design);  // n = 1880
    EXPECT_EQ(steps.sampleSize, 1880);
    EXPECT_EQ(steps.perCluster, c.clusters) << c.clusterSize;
    EXPECT_EQ(steps.total, c.total) << c.clusterSize;
  }
}

// Only the relative error kind is set. The oversized conversion must raise EOverflow, and with
// rounding up the second case must raise EInvalidOp.
TEST(EvaluateSurvey, ARelativeErrorsStoreFaultsBeforeTheCalculation) {
  SurveyDesign design;
  design.error = ErrorKind::kRelative;
  EXPECT_THROW(numeric::EvaluateSurvey(StoredInputs("5000", "1e30", "1e30"), design), numeric::EOverflow);
  design.rounding = WholeNumberRounding::kUp;
  EXPECT_THROW(numeric::EvaluateSurvey(StoredInputs("1e30", "2", "1e-10"), design), numeric::EInvalidOp);
}

}  // namespace
