// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "numeric/faults.h"
#include "numeric/format_fixed.h"
#include "numeric/survey_design.h"
#include "split_mix64.h"
#include "stored_input.h"

namespace {

using numeric::ErrorKind;
using numeric::IntraClusterDesign;
using numeric::SurveyDesign;
using numeric::SurveyProblem;
using testing_support::Stored;
using testing_support::StoredInputs;

// Large enough that the finite-population correction leaves the sizes as if unlimited.
constexpr const char* kNoLimit = "1e30";

// Runs the search and expects no problem, so each caller checks only the margin text. The design
// defaults to absolute error with no clusters.
std::optional<std::string> Margin(const numeric::SampleSizeInputs& inputs, std::int32_t sampleSize, int decimals,
                                  const SurveyDesign& design = {}) {
  const numeric::MarginSteps steps = numeric::FindMarginOfError(inputs, sampleSize, decimals, design);
  EXPECT_EQ(steps.problem, SurveyProblem::kNone);
  return steps.margin;
}

SurveyDesign Relative() {
  SurveyDesign design;
  design.error = ErrorKind::kRelative;
  return design;
}

// The third field of IntraClusterDesign stays empty here; the round-trip cases sometimes fill it
// with a cv.
SurveyDesign ByIcc(std::string_view icc, std::int32_t clusterSize) {
  SurveyDesign design;
  design.intraCluster = IntraClusterDesign{Stored(icc), clusterSize, std::nullopt};
  return design;
}

// Fixes the number of clusters instead of giving an ICC and a cluster size.
SurveyDesign ByClusterCount(std::int32_t clusters) {
  SurveyDesign design;
  design.clusters = clusters;
  return design;
}

// The planning calculation's defaults need 1880 (1879.6 rounded up) at 0.5.
TEST(FindMarginOfError, ThePrintedMarginIsTheLeastGridValueThatFits) {
  // The maximum error typed in each input is 0, since the search finds it. The expected margin is
  // the least value on the grid of `decimals` decimals whose needed size is at most the given
  // size: 1880 reaches 0.50, while 1879 needs 0.51.
  const struct {
    const char* what;
    numeric::SampleSizeInputs inputs;
    std::int32_t sampleSize;
    int decimals;
    SurveyDesign design;
    const char* margin;
  } cases[] = {
      {"the defaults' size", StoredInputs("5000", "2", "0"), 1880, 2, {}, "0.50"},
      {"one less", StoredInputs("5000", "2", "0"), 1879, 2, {}, "0.51"},
      {"one decimal", StoredInputs("5000", "2", "0"), 1880, 1, {}, "0.5"},
      {"whole percents", StoredInputs("5000", "2", "0"), 1879, 0, {}, "1"},
      {"four decimals", StoredInputs("5000", "2", "0"), 1880, 4, {}, "0.5000"},         // 0.4999 needs 1880.4
      {"a design effect", StoredInputs("5000", "2", "0", "1.5"), 2374, 2, {}, "0.50"},  // needs 2373.3
      {"relative error, as R", StoredInputs(kNoLimit, "15", "0"), 545, 0, Relative(), "20"},
      {"relative error, finite", StoredInputs("4000", "15", "0"), 480, 0, Relative(), "20"},
      {"ICC 0.02, M 20: the total of 340", StoredInputs(kNoLimit, "20", "0"), 340, 0, ByIcc("0.02", 20), "5"},
      {"one cluster short of it", StoredInputs(kNoLimit, "20", "0"), 339, 0, ByIcc("0.02", 20), "6"},
      {"30 clusters, a total of 690", StoredInputs(kNoLimit, "12", "0", "1.5"), 690, 0, ByClusterCount(30), "3"},
      // Below 0.0022 the size leaves 32 bits: those probes fault and count as too large.
      {"a fault below the answer", StoredInputs(kNoLimit, "50", "0"), 2147483647, 4, {}, "0.0022"},
      {"no more than the whole population", StoredInputs("5000", "2", "0"), 4999, 2, {}, "0.01"},
  };
  // Margin returns an optional; each of these cases expects a text.
  for (const auto& c : cases) EXPECT_EQ(Margin(c.inputs, c.sampleSize, c.decimals, c.design), c.margin) << c.what;
}

// A sample size of at least the population, or a prevalence of 0 or 100, gives a zero margin
// written with the requested decimals. A population of 4999.5 counts as covered by 5000.
TEST(FindMarginOfError, ACensusOrACertainPrevalenceNeedsNoMargin) {
  const struct {
    const char* population;
    const char* prevalence;
    std::int32_t sampleSize;
    int decimals;
    const char* margin;
  } cases[] = {
      {"5000", "2", 5000, 2, "0.00"}, {"5000", "2", 6000, 0, "0"},      {"4999.5", "2", 5000, 4, "0.0000"},
      {"5000", "0", 100, 2, "0.00"},  {"5000", "100", 100, 3, "0.000"}, {kNoLimit, "0", 1, 1, "0.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Margin(StoredInputs(c.population, c.prevalence, "0"), c.sampleSize, c.decimals), c.margin)
        << c.population << ' ' << c.prevalence << ' ' << c.sampleSize;
  }
}

// The margin is empty when even 100 needs more than the given size: sizes of 0 or below, a size
// smaller than one cluster, a design effect so large that every probe overflows, or a relative 100
// % that is only E 2 at P 2.
TEST(FindMarginOfError, EmptyWhenNoMarginUpTo100Fits) {
  EXPECT_EQ(Margin(StoredInputs(kNoLimit, "50", "0"), 0, 2), std::nullopt);  // n is 1 even at 100
  EXPECT_EQ(Margin(StoredInputs(kNoLimit, "50", "0"), -5, 2), std::nullopt);
  EXPECT_EQ(Margin(StoredInputs(kNoLimit, "50", "0"), 1, 2), "98.00");  // n 0.9604 × (100/E)² rounds up to 1
  EXPECT_EQ(Margin(StoredInputs(kNoLimit, "50", "0"), 19, 2, ByIcc("0.1", 20)), std::nullopt);  // one cluster is 20
  EXPECT_EQ(Margin(StoredInputs(kNoLimit, "50", "0"), 20, 0, ByIcc("0.1", 20)), "38");          // D 2.9: E 37.3 or more
  EXPECT_EQ(Margin(StoredInputs(kNoLimit, "50", "0", "1e38"), 1000, 2), std::nullopt);  // X overflows at each probe
  EXPECT_EQ(Margin(StoredInputs(kNoLimit, "2", "0"), 1, 2, Relative()), std::nullopt);  // R 100 is E 2
}

// The population is checked before the prevalence and the design effect. An ICC design always
// produces a computed design effect, even when that effect (1 + 2 × −0.5 = 0 for ICC −0.5 with
// clusters of 3) is the problem.
TEST(FindMarginOfError, ProblemsWithThePopulationPrevalenceOrDesignEffect) {
  const struct {
    numeric::SampleSizeInputs inputs;
    SurveyDesign design;
    SurveyProblem problem;
    bool computed;
  } cases[] = {
      {StoredInputs("0", "2", "0"), {}, SurveyProblem::kMarginPopulation, false},
      {StoredInputs("-5000", "2", "0"), {}, SurveyProblem::kMarginPopulation, false},
      {StoredInputs("0", "200", "0", "0"), {}, SurveyProblem::kMarginPopulation, false},  // the population first
      {StoredInputs("5000", "-0.01", "0"), {}, SurveyProblem::kMarginPrevalence, false},
      {StoredInputs("5000", "100.01", "0"), {}, SurveyProblem::kMarginPrevalence, false},
      {StoredInputs("5000", "2", "0", "0"), {}, SurveyProblem::kMarginDesignEffect, false},
      {StoredInputs("5000", "2", "0", "-1.5"), {}, SurveyProblem::kMarginDesignEffect, false},
      {StoredInputs("5000", "2", "0", "0"), ByIcc("0.02", 20), SurveyProblem::kNone, true},  // computed replaces it
      {StoredInputs("5000", "2", "0"), ByIcc("-0.5", 3), SurveyProblem::kMarginDesignEffect, true},  // D = 0
      {StoredInputs("5000", "2", "0"), ByIcc("-1", 20), SurveyProblem::kMarginDesignEffect, true},
  };
  for (const auto& c : cases) {
    const auto steps = numeric::FindMarginOfError(c.inputs, 1000, 2, c.design);
    EXPECT_EQ(steps.problem, c.problem);
    EXPECT_EQ(steps.computedDesignEffect.has_value(), c.computed);
    // A margin is present only when there is no problem, and no margin is a normal result inside
    // that case.
    EXPECT_EQ(steps.margin.has_value(), c.problem == SurveyProblem::kNone);
  }
}

// The margin search ignores the method and the whole-number rounding, and still gives the
// absolute-error answer of 0.50 for 1880.
TEST(FindMarginOfError, TheMethodAndRoundingOfTheDesignAreNotUsed) {
  SurveyDesign design;
  design.method = numeric::SizeMethod::kCoverage;
  design.rounding = numeric::WholeNumberRounding::kNearest;
  EXPECT_EQ(Margin(StoredInputs("5000", "2", "0"), 1880, 2, design), "0.50");
}

// ICC 1e38 with clusters of 1000 makes the design effect leave the range. That fault reaches the
// caller instead of counting as a failed probe.
TEST(FindMarginOfError, RaisesTheFaultsOfTheComputedDesignEffect) {
  SurveyDesign design = ByIcc("1e38", 1000);
  EXPECT_THROW(numeric::FindMarginOfError(StoredInputs("5000", "2", "0"), 1000, 2, design), numeric::EOverflow);
}

// The text of scaled / 10^decimals, written apart from the code under test.
std::string GridText(std::int64_t scaled, int decimals) {
  // Pads with zeros so there is always a digit before the point: scaled 5 at 2 decimals becomes
  // "005" and then "0.05".
  std::string digits = std::to_string(scaled);
  if (decimals == 0) return digits;
  const auto places = static_cast<std::size_t>(decimals);
  if (digits.size() <= places) digits = std::string(places + 1 - digits.size(), '0') + digits;
  const std::size_t wholeDigits = digits.size() - places;
  return digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits);
}

// Gives 10^decimals, the number of grid steps in one percent.
std::int64_t GridStepsPerUnit(int decimals) {
  std::int64_t steps = 1;
  for (int i = 0; i < decimals; ++i) steps *= 10;
  return steps;
}

// The size a margin text needs when typed back, rounded up (the total with clusters);
// empty when the calculation faults.
std::optional<std::int64_t> NeededFor(numeric::SampleSizeInputs inputs, const std::string& margin,
                                      SurveyDesign design) {
  // The margin under test becomes the typed error. Rounding is forced up so that the result is the
  // least whole size that reaches it. With clusters, the total rather than the sample size is
  // compared.
  inputs.maximumError = Stored(margin);
  design.rounding = numeric::WholeNumberRounding::kUp;
  try {
    const auto steps = numeric::EvaluateSurvey(inputs, design);
    return steps.total.value_or(steps.sampleSize);
  } catch (const numeric::EMathError&) {
    return std::nullopt;
  }
}

// shown holds the input texts, so a failing case can be printed as it was typed.
struct RoundTripCase {
  numeric::SampleSizeInputs inputs;
  std::int32_t sampleSize = 0;
  int decimals = 0;
  SurveyDesign design;
  std::string shown;
};

std::string DecimalText(SplitMix64& random, std::int64_t low, std::int64_t high, int decimals) {
  return GridText(random.Between(low, high), decimals);
}

// A case of every kind: levels, decimals, relative error, cluster designs, populations
// from small to no limit, and sample sizes around the size some margin needs.
RoundTripCase NextCase(SplitMix64& random) {
  RoundTripCase c;
  // The level, decimals, error kind and cluster design are drawn independently, so every
  // combination can occur.
  c.design.level = &numeric::kConfidenceLevels[random.Below(numeric::kConfidenceLevels.size())];
  c.decimals = static_cast<int>(random.Below(5));
  if (random.OneIn(3)) c.design.error = ErrorKind::kRelative;
  // 0 means no cluster design, 1 an ICC with a cluster size (and sometimes a cv), and 2 a fixed
  // count of clusters.
  const std::uint64_t cluster = random.Below(3);
  if (cluster == 1) {
    // The ICC is a four-decimal text from ten-thousandths between 0 and 3000; the cv is a
    // two-decimal text from hundredths between 0 and 150.
    c.design.intraCluster = IntraClusterDesign{Stored(DecimalText(random, 0, 3000, 4)),
                                               static_cast<std::int32_t>(random.Between(1, 60)), std::nullopt};
    if (random.OneIn(3)) c.design.intraCluster->cv = Stored(DecimalText(random, 0, 150, 2));
  }
  if (cluster == 2) c.design.clusters = static_cast<std::int32_t>(random.Between(1, 100));
  const std::string population = random.OneIn(4) ? kNoLimit : std::to_string(random.Between(2, 10'000'000));
  const std::string prevalence = DecimalText(random, 1, 99'999, 3);
  const std::string designEffect = DecimalText(random, 100, 600, 2);
  // The maximum error is typed as 0 here. The margin search does not read it, and NeededFor
  // overwrites it.
  c.inputs = StoredInputs(population, prevalence, "0", designEffect);
  c.shown = population + " " + prevalence + " D " + designEffect;
  // Mostly a sample size near what a random margin needs, sometimes any size at all.
  if (random.OneIn(5)) {
    c.sampleSize = static_cast<std::int32_t>(random.Between(1, 3'000'000));
  } else {
    // A margin is drawn as hundredths between 1 and 3000, and its needed size is moved by up to 3
    // either way. That puts the size near a grid boundary, where an off-by-one step would show. A
    // fault counts as a need of 1, and the clamp keeps the size between 1 and 2e9.
    const std::string margin = DecimalText(random, 1, 3000, 2);
    const auto needed = NeededFor(c.inputs, margin, c.design);
    c.sampleSize = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(needed.value_or(1) + random.Between(-3, 3), 1, 2'000'000'000));
  }
  return c;
}

// The grid value of a margin text, or empty when it is not a text of `decimals` decimals.
std::optional<std::int64_t> GridValueOf(const std::string& margin, int decimals) {
  // Drops the point and rebuilds the text. A mismatch means the wrong number of decimals or a
  // different form: "0.5" at 2 decimals rebuilds as "0.05" and is rejected.
  std::string digits = margin;
  const std::size_t point = margin.find('.');
  if (point != std::string::npos) digits.erase(point, 1);
  const std::int64_t scaled = std::stoll(digits);
  if (GridText(scaled, decimals) != margin) return std::nullopt;
  return scaled;
}

// What is wrong with the margin found for a case, or "" when it is the definition's.
std::string RoundTripFailure(const RoundTripCase& c, const std::optional<std::string>& margin) {
  // A text fits when its needed size exists (no fault) and is at most the case's sample size.
  const auto fits = [&](const std::string& text) {
    const auto needed = NeededFor(c.inputs, text, c.design);
    return needed && *needed <= c.sampleSize;
  };
  // With no margin, the result is wrong only if 100 itself fits.
  if (!margin) return fits(GridText(100, 0)) ? "no margin, yet 100 fits" : "";
  const auto scaled = GridValueOf(*margin, c.decimals);
  if (!scaled) return "not a grid text";
  if (!fits(*margin)) return "the margin does not fit";
  // Minimality check: a margin of 0 has no step below it to test.
  if (*scaled > 0 && fits(GridText(*scaled - 1, c.decimals))) return "one step less fits";
  // 100 percent is 100 × 10^decimals grid steps.
  if (*scaled > 100 * GridStepsPerUnit(c.decimals)) return "beyond 100";
  return "";
}

// The definition itself on seeded cases: the printed margin, typed back, needs at most
// the sample size, and one grid step less needs more (or faults); with no margin, 100
// itself does not fit.
TEST(FindMarginOfError, ThePrintedMarginTypedBackFitsAndOneStepLessDoesNot) {
  // A fixed seed makes the same 100000 cases each run, so a failure can be reproduced.
  SplitMix64 random(0x3A12C0DE);
  int found = 0;
  int none = 0;
  int mismatches = 0;
  for (int i = 0; i < 100000; ++i) {
    const RoundTripCase c = NextCase(random);
    // Censuses are skipped because their zero margin follows its own rule, which the census test
    // covers.
    if (numeric::Extended::FromInt(c.sampleSize) >= numeric::ToExtended(c.inputs.population)) continue;  // a census
    const auto steps = numeric::FindMarginOfError(c.inputs, c.sampleSize, c.decimals, c.design);
    ASSERT_EQ(steps.problem, SurveyProblem::kNone) << c.shown;
    ++(steps.margin ? found : none);
    const std::string failure = RoundTripFailure(c, steps.margin);
    // Every mismatch is counted, but only the first ten are printed, to keep the output short.
    if (!failure.empty() && ++mismatches <= 10) {
      ADD_FAILURE() << failure << ": " << c.shown << " S " << c.sampleSize << " decimals " << c.decimals << " margin "
                    << steps.margin.value_or("(none)");
    }
  }
  EXPECT_EQ(mismatches, 0);
  // The lower bounds ensure that the seeded cases test both outcomes, a found margin and no
  // margin, many times.
  EXPECT_GT(found, 80000);
  EXPECT_GT(none, 200);
}

}  // namespace
