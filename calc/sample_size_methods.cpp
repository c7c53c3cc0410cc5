// SPDX-License-Identifier: MIT
// The methods paragraph of the sample-size calculation (methods_text.h), beside its
// description in sample_size_calculation.cpp.
#include "calc/calculation_methods.h"
#include "calc/methods_phrases.h"
#include "numeric/format_fixed.h"

namespace calc {

namespace {

// Prevalence and population are quoted as typed, not reformatted; the maximum-error and design
// phrases are built by helpers that are also given the options, and the confidence is the level's
// own percent text.
std::string Inputs(const CalculationInputs& texts, const PlanningOptions& options) {
  return "The sample size was calculated for a cross-sectional survey estimating a prevalence expected to be " +
         std::string(texts.prevalence) + " % in a population of " + std::string(texts.population) + ", with " +
         MaximumErrorPhrase(texts.maximumError, options) + " at " + std::string(options.level->percent) +
         " % confidence and " + DesignPhrase(texts.designEffect, options) + ". ";
}

std::string Rounding(const PlanningOptions& options) {
  // Only kUp is described as rounding up; any other rounding value is worded as half to even.
  return options.rounding == numeric::WholeNumberRounding::kUp
             ? "n is rounded up to a whole number"
             : "n is rounded to the nearest whole number (a half to the even one)";
}

std::string WaldFormula(const PlanningOptions& options) {
  return "It is " + std::string(kPlanningFormula) + ", " + FormulaTerms(options, options.level->z) +
         "; " + Rounding(options) + ". ";
}

// The coverage-survey rule, in the terms of its manual: the effective sample size from
// the table's factor k, corrected for the population, times the design effect.
std::string CoverageFormula(const PlanningOptions& options) {
  // Unlike the Wald text, this one is given the level's quantile, and it names no rounding because
  // every step of the rule is already a ceil.
  return "By the coverage-survey rule the effective sample size is ESS = ceil(k * z^2 / (4 * d^2) + 1 / d - 2 * "
         "z^2 + (z + 2) / k) with p = P / 100, d = E / 100 and k = 1 for P from 30 to 70, 4 * (p + d) * (1 - p - "
         "d) for E <= P < 30, 4 * (p - d) * (1 - p + d) for 70 < P <= 100 - E and 8 * d * (1 - 2 * d) otherwise; "
         "for the population it is ESS' = ceil(ESS / (1 + (ESS - 1) / N)), and the sample size n = ceil(ESS' * "
         "D), " + FormulaTerms(options, options.level->quantile) + ". ";
}

std::string Result(const PlanningOptions& options, const SurveyOutcome& outcome) {
  std::string text;
  // The effective sample size has a column only under the coverage method, so it is reported only
  // then.
  if (options.method == numeric::SizeMethod::kCoverage) {
    text += "The effective sample size is " + outcome.Cell(Column::kEffectiveSampleSize) + ". ";
  }
  text += ComputedDesignEffectSentence(options, outcome);
  text += "The sample size is " + outcome.Cell(Column::kSampleSize);
  // An intra-cluster design (icc with a cluster size) is checked first and wins over a fixed
  // cluster count; the cluster count and total come from the outcome, the cluster size from the
  // options.
  if (options.icc && options.clusterSize) {
    text += ", in " + outcome.Cell(Column::kClustersNeeded) + " clusters of " + std::to_string(*options.clusterSize) +
            ", " + outcome.Cell(Column::kTotal) + " in all";
  } else if (options.clusters) {
    // With a fixed number of clusters the outcome gives the size per cluster, and K is taken from
    // the options.
    text += ", " + outcome.Cell(Column::kPerCluster) + " in each of " + std::to_string(*options.clusters) +
            " clusters, " + outcome.Cell(Column::kTotal) + " in all";
  }
  text += ". ";
  if (options.responseRate) {
    // The response rate is an integer in hundredths of a percent: 8050 is divided by 100 and
    // printed with at most two decimals as 80.5.
    text += "With an expected response rate of " + numeric::FormatFixedTrimmed(
                numeric::Extended::FromInt(*options.responseRate) / numeric::Extended::FromInt(100), 2) +
            " %, " + outcome.Cell(Column::kInvite) + " are to be invited. ";
  }
  return text;
}

}  // namespace

// The inputs sentence and the formula always come first; when NoResultSentence returns text, it
// takes the place of the result sentences, so a stopped calculation never reports a sample size.
std::string SampleSizeMethods(const CalculationInputs& texts, const PlanningOptions& options,
                              const SurveyOutcome& outcome) {
  std::string text = Inputs(texts, options);
  text += options.method == numeric::SizeMethod::kCoverage ? CoverageFormula(options) : WaldFormula(options);
  const std::string stopped = NoResultSentence(kSampleSizeCalculation, texts, outcome);
  return text + (stopped.empty() ? Result(options, outcome) : stopped);
}

}  // namespace calc
