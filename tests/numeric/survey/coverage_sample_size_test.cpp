// SPDX-License-Identifier: MIT
#include "coverage_sample_size.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "exact_value.h"
#include "expect_fault.h"
#include "numeric/faults.h"
#include "numeric/small_integers.h"
#include "numeric/survey_design.h"
#include "stored_input.h"

namespace {

using numeric::Extended;
using numeric::SizeMethod;
using numeric::SurveyDesign;
using numeric::SurveyProblem;
using testing_support::Dyadic;
using testing_support::Stored;
using testing_support::StoredInputs;

// A population this large leaves the sizes as if unlimited: in the finite-population test it gives
// 1097 at 50 % ± 3, the table's own value.
constexpr const char* kNoLimit = "1e30";

// Only the method is set. Error kind, rounding, level and cluster fields keep their defaults, so
// each test changes just the field it is about.
SurveyDesign Coverage() {
  SurveyDesign design;
  design.method = SizeMethod::kCoverage;
  return design;
}

// The WHO Vaccination Coverage Cluster Surveys Reference Manual (2018), Table B-1 at
// 95 %: the effective sample size by expected coverage and precision. With a design
// effect of 1 the sample size is the effective size.
TEST(CoverageSampleSize, ReproducesTheManualsTableOfEffectiveSampleSizes) {
  const char* const coverages[] = {"5", "10", "15", "20", "25", "50"};
  const struct {
    const char* precision;
    std::int32_t sizes[6];
  } rows[] = {
      {"3", {354, 518, 663, 788, 892, 1097}},
      {"5", {162, 216, 265, 306, 340, 401}},
      {"10", {70, 70, 80, 88, 95, 103}},
  };
  // StoredInputs supplies a design effect of "1.0", so each cell must come out with no problem and
  // with the sample size equal to the effective size.
  for (const auto& row : rows) {
    for (std::size_t i = 0; i < std::size(coverages); ++i) {
      const auto steps = numeric::EvaluateSurvey(StoredInputs(kNoLimit, coverages[i], row.precision), Coverage());
      EXPECT_EQ(steps.problem, SurveyProblem::kNone);
      EXPECT_EQ(steps.effectiveSampleSize, row.sizes[i]) << coverages[i] << " ± " << row.precision;
      EXPECT_EQ(steps.sampleSize, row.sizes[i]) << coverages[i] << " ± " << row.precision;
    }
  }
  // The table is symmetric: 75 % is 25 % seen from the other side.
  EXPECT_EQ(numeric::EvaluateSurvey(StoredInputs(kNoLimit, "75", "5"), Coverage()).sampleSize, 340);
}

// The manual's Example 1 (section 2.7.3): 50 % ± 10 %, ICC 1/3 written 0.3333, seven
// respondents per cluster.
TEST(CoverageSampleSize, ReproducesTheManualsWorkedExampleWithClusters) {
  SurveyDesign design = Coverage();
  // The braces give the ICC, the respondents per cluster and an empty third field. The design
  // effect 1 + (7 − 1) × 0.3333 = 2.9998 takes 103 to 308.98, rounded up to 309. Then 309 / 7 =
  // 44.14 needs 45 clusters, and 45 × 7 = 315 is the total.
  design.intraCluster = numeric::IntraClusterDesign{Stored("0.3333"), 7, std::nullopt};
  const auto steps = numeric::EvaluateSurvey(StoredInputs(kNoLimit, "50", "10"), design);
  EXPECT_EQ(steps.effectiveSampleSize, 103);
  EXPECT_EQ(steps.sampleSize, 309);
  EXPECT_EQ(steps.clustersNeeded, 45);
  EXPECT_EQ(steps.total, 315);
}

// ESS 50 at 50 % ± 14.4 %; a stored design effect of 1.38 lies above 1.38, and 50 × it
// taken as stored would need 70.
TEST(CoverageSampleSize, TheDesignEffectCountsWithItsFourDecimals) {
  SurveyDesign design = Coverage();
  // The design effect is 1 + 19 × 0.02, which is 1.38 in decimals but stored a little above it.
  // The expected 69 shows that the excess is dropped. 69 / 20 = 3.45 needs 4 clusters of 20, a
  // total of 80.
  design.intraCluster = numeric::IntraClusterDesign{Stored("0.02"), 20, std::nullopt};
  const auto steps = numeric::EvaluateSurvey(StoredInputs(kNoLimit, "50", "14.4"), design);
  ASSERT_TRUE(steps.computedDesignEffect.has_value());
  EXPECT_GT(testing_support::ExactDecimal(*steps.computedDesignEffect), "1.38");
  EXPECT_EQ(steps.effectiveSampleSize, 50);
  EXPECT_EQ(steps.sampleSize, 69);
  EXPECT_EQ(steps.clustersNeeded, 4);
  EXPECT_EQ(steps.total, 80);
  const struct {
    const char* designEffect;
    std::int32_t sampleSize;
  } typed[] = {{"1.38", 69},  {"1.38004", 69}, {"1.38006", 70},  {"1.3801", 70},          {"0", 0},
               {"-1.5", -75}, {"-1.38", -69},  {"-1.3801", -69}, {"40000000", 2000000000}};
  // Read from the table, a typed design effect counts to the nearest ten-thousandth before the
  // product is rounded up. 1.38006 becomes 1.3801, and 50 × it = 69.005 gives 70; 1.38004 becomes
  // 1.3800 and gives 69. Rounding up holds for negatives too: −69.005 gives −69.
  for (const auto& t : typed) {
    const auto simple = numeric::EvaluateSurvey(StoredInputs(kNoLimit, "50", "14.4", t.designEffect), Coverage());
    EXPECT_EQ(simple.sampleSize, t.sampleSize) << t.designEffect;
  }
}

// The effective size falls as the population shrinks. A population equal to the unlimited size,
// 1097, about halves it to 549, and a population of 1 needs 1.
TEST(CoverageSampleSize, AFinitePopulationShrinksTheEffectiveSize) {
  const struct {
    const char* population;
    std::int32_t effective;
  } cases[] = {{"1e30", 1097}, {"100000", 1086}, {"5000", 900}, {"1097", 549}, {"1", 1}};
  for (const auto& c : cases) {
    const auto steps = numeric::EvaluateSurvey(StoredInputs(c.population, "50", "3"), Coverage());
    EXPECT_EQ(steps.effectiveSampleSize, c.effective) << c.population;
    EXPECT_EQ(steps.sampleSize, c.effective) << c.population;
  }
}

// Coverage sizes are rounded in their own way, so both settings of the design's rounding field
// give the same 103.
TEST(CoverageSampleSize, TheRoundingOfTheWaldMethodIsNotUsed) {
  SurveyDesign design = Coverage();
  for (const auto rounding : {numeric::WholeNumberRounding::kNearest, numeric::WholeNumberRounding::kUp}) {
    design.rounding = rounding;
    EXPECT_EQ(numeric::EvaluateSurvey(StoredInputs(kNoLimit, "50", "10"), design).sampleSize, 103);
  }
}

// Absolute E must lie strictly between 0 and 50, and P within 0 to 100 inclusive. A relative error
// first becomes E = P × error / 100: 250 % of 20 is 50, which is out of bounds, while 249 % gives
// 49.8, which is inside.
TEST(CoverageSampleSize, ProblemsOutsideItsBounds) {
  const struct {
    const char* prevalence;
    const char* maximumError;
    numeric::ErrorKind error;
    bool within;
  } cases[] = {
      {"50", "0", numeric::ErrorKind::kAbsolute, false},    {"50", "50", numeric::ErrorKind::kAbsolute, false},
      {"50", "-1", numeric::ErrorKind::kAbsolute, false},   {"50", "49.99", numeric::ErrorKind::kAbsolute, true},
      {"-0.01", "5", numeric::ErrorKind::kAbsolute, false}, {"100.01", "5", numeric::ErrorKind::kAbsolute, false},
      {"0", "5", numeric::ErrorKind::kAbsolute, true},      {"100", "5", numeric::ErrorKind::kAbsolute, true},
      {"20", "250", numeric::ErrorKind::kRelative, false},  {"20", "249", numeric::ErrorKind::kRelative, true},
      {"0", "20", numeric::ErrorKind::kRelative, false},  // E = 0 after relative error
  };
  for (const auto& c : cases) {
    SurveyDesign design = Coverage();
    design.error = c.error;
    // A cluster design is set on every case, so an out-of-bounds case must also show that no
    // design effect, effective size or total was produced.
    design.intraCluster = numeric::IntraClusterDesign{Stored("0.1"), 10, std::nullopt};
    const auto steps = numeric::EvaluateSurvey(StoredInputs(kNoLimit, c.prevalence, c.maximumError), design);
    if (c.within) {
      EXPECT_EQ(steps.problem, SurveyProblem::kNone) << c.prevalence << " ± " << c.maximumError;
      EXPECT_GT(steps.sampleSize, 0) << c.prevalence << " ± " << c.maximumError;
    } else {
      EXPECT_EQ(steps.problem, SurveyProblem::kCoverageBounds) << c.prevalence << " ± " << c.maximumError;
      // Each of the three optional results must be empty, not just zero, when the bounds fail.
      EXPECT_FALSE(steps.computedDesignEffect || steps.effectiveSampleSize || steps.total);
      EXPECT_EQ(steps.sampleSize, 0);
    }
  }
}

TEST(CoverageSampleSize, SizesBeyond32BitsAreInvalidOperations) {
  // ESS: 1/d alone is 10^10.
  ExpectFault<numeric::EInvalidOp>(
      [] { return numeric::EvaluateSurvey(StoredInputs(kNoLimit, "50", "1e-8"), Coverage()); });
  // n: 1097 × 2,000,000 and a design effect without 63-bit ten-thousandths.
  ExpectFault<numeric::EInvalidOp>(
      [] { return numeric::EvaluateSurvey(StoredInputs(kNoLimit, "50", "3", "2000000"), Coverage()); });
  // A design effect of 1e30 has no 63-bit count of ten-thousandths, so the fault comes before any
  // product.
  ExpectFault<numeric::EInvalidOp>(
      [] { return numeric::EvaluateSurvey(StoredInputs(kNoLimit, "50", "3", "1e30"), Coverage()); });
  ExpectFault<numeric::EInvalidOp>(
      [] { return numeric::EvaluateSurvey(StoredInputs(kNoLimit, "50", "3", "-2000000"), Coverage()); });
  // Just inside: 1097 × 1957000 = 2,146,829,000.
  EXPECT_EQ(numeric::EvaluateSurvey(StoredInputs(kNoLimit, "50", "3", "1957000"), Coverage()).sampleSize, 2146829000);
  // A population of 0 divides by it.
  ExpectFault<numeric::EZeroDivide>([] { return numeric::EvaluateSurvey(StoredInputs("0", "50", "3"), Coverage()); });
}

// The factor k at the bounds of the table, on stored percentages; P ≤ 100 − E holds
// exactly even where 100 − E itself would round.
TEST(CoverageTableFactor, ChoosesTheRowOnTheExactBounds) {
  // The small integers are built at compile time, so the expected values use the same extended
  // arithmetic as the code under test.
  constexpr Extended kOne = numeric::SmallIntegerValue(1);
  constexpr Extended kTwo = numeric::SmallIntegerValue(2);
  constexpr Extended kFour = numeric::SmallIntegerValue(4);
  constexpr Extended kEight = numeric::SmallIntegerValue(8);
  constexpr Extended kHundred = numeric::SmallIntegerValue(100);
  enum class Row { kMiddle, kLow, kHigh, kOther };
  // The expected k for each row, with the operations grouped as shown. SameBits compares exact
  // bits, so each product must be formed in this order: middle is 1, low is 4(p + d)(1 − p − d),
  // high is 4(p − d)(1 − p + d), and the rest is 8d(1 − 2d).
  const auto rowValue = [&](Row row, Extended p, Extended d) {
    switch (row) {
      case Row::kMiddle:
        return kOne;
      case Row::kLow:
        return (kFour * (p + d)) * ((kOne - p) - d);
      case Row::kHigh:
        return (kFour * (p - d)) * ((kOne - p) + d);
      case Row::kOther:
        break;
    }
    return (kEight * d) * (kOne - (kTwo * d));
  };
  // Dyadic(m, e) is m × 2^e, so this is the value 100 − 2^-24, exact in an extended.
  const Extended justBelow100 = Dyadic((std::int64_t{100} << 24) - 1, -24);  // 100 − 2^-24
  const struct {
    const char* what;
    Extended prevalence;
    Extended maximumError;
    Row row;
  } cases[] = {
      {"P 30", Dyadic(30, 0), Dyadic(5, 0), Row::kMiddle},
      {"P 70", Dyadic(70, 0), Dyadic(5, 0), Row::kMiddle},
      {"P 29.9, E 5", numeric::ToExtended(Stored("29.9")), Dyadic(5, 0), Row::kLow},
      {"P = E = 5", Dyadic(5, 0), Dyadic(5, 0), Row::kLow},
      {"P 4.99, E 5", numeric::ToExtended(Stored("4.99")), Dyadic(5, 0), Row::kOther},
      {"P 70.1, E 5", numeric::ToExtended(Stored("70.1")), Dyadic(5, 0), Row::kHigh},
      {"P 95, E 5", Dyadic(95, 0), Dyadic(5, 0), Row::kHigh},
      {"P 95.5, E 5", Dyadic(191, -1), Dyadic(5, 0), Row::kOther},
      {"P + E = 100 exactly", justBelow100, Dyadic(1, -24), Row::kHigh},
      {"P + E = 100 + 2^-63, though 100 − E rounds to P", justBelow100, Dyadic((std::int64_t{1} << 39) + 1, -63),
       Row::kOther},
  };
  for (const auto& c : cases) {
    // p and d are the fractions fed to the formulas. The row itself is chosen on the percentages,
    // which are passed alongside them.
    const Extended p = c.prevalence / kHundred;
    const Extended d = c.maximumError / kHundred;
    const Extended k = numeric::CoverageTableFactor(c.prevalence, c.maximumError, p, d);
    EXPECT_TRUE(SameBits(k, rowValue(c.row, p, d))) << c.what << ": " << testing_support::ExactDecimal(k);
  }
  // The last case is one that a rounded 100 − E would misplace.
  EXPECT_TRUE(SameBits(kHundred - Dyadic((std::int64_t{1} << 39) + 1, -63), justBelow100));
}

}  // namespace
