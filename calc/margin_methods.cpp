// SPDX-License-Identifier: MIT
// The methods paragraph of the margin that a sample buys (methods_text.h), beside its
// description in margin_calculation.cpp.
#include "calc/calculation_methods.h"
#include "calc/methods_phrases.h"

namespace calc {

namespace {

// Repeats the inputs as the user typed them. The sample size comes from the maximumError slot.
std::string Inputs(const CalculationInputs& texts, const PlanningOptions& options) {
  std::string text = "The margin of error was calculated for a sample of " + std::string(texts.maximumError) +
                     " from a population of " + std::string(texts.population) +
                     ", for a prevalence expected to be " + std::string(texts.prevalence) + " % at " +
                     std::string(options.level->percent) + " % confidence and " +
                     DesignPhrase(texts.designEffect, options);
  if (options.error == numeric::ErrorKind::kRelative) text += ", as a percentage of the prevalence (relative error)";
  return text + ". ";
}

// For example, 0 decimals gives "in whole percent" and 2 gives "with 2 decimals".
std::string Grid(const PlanningOptions& options) {
  return options.decimals == 0 ? "in whole percent" : "with " + std::to_string(options.decimals) + " decimals";
}

std::string Formula(const CalculationInputs& texts, const PlanningOptions& options) {
  // An icc or a number of clusters means the sample is taken in whole clusters, which the formula
  // sentence says.
  const bool clustered = options.icc || options.clusters;
  return "It is the smallest maximum error " + Grid(options) + " for which the sample size " +
         std::string(kPlanningFormula) + ", rounded up" + (clustered ? " and taken in whole clusters" : "") +
         ", is at most " + std::string(texts.maximumError) + ", " + FormulaTerms(options, options.level->z) + ". ";
}

// With relative error the margin is a share of the prevalence, not percentage points.
std::string Result(const PlanningOptions& options, const SurveyOutcome& outcome) {
  const bool relative = options.error == numeric::ErrorKind::kRelative;
  return ComputedDesignEffectSentence(options, outcome) + "The margin of error is " +
         outcome.Cell(Column::kMarginOfError) + (relative ? " % of the prevalence. " : " percentage points. ");
}

}  // namespace

// The paragraph is the inputs, then the formula, then either the result or the sentence saying why
// no result was calculated. That sentence is empty unless the row faulted or was rejected.
std::string MarginMethods(const CalculationInputs& texts, const PlanningOptions& options,
                          const SurveyOutcome& outcome) {
  const std::string stopped = NoResultSentence(kMarginCalculation, texts, outcome);
  return Inputs(texts, options) + Formula(texts, options) + (stopped.empty() ? Result(options, outcome) : stopped);
}

}  // namespace calc
