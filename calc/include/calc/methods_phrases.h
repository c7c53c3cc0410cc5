// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "calc/calculation.h"
#include "calc/calculation_description.h"
#include "calc/planning_options.h"
#include "calc/survey_outcome.h"

namespace calc {

// The pieces that the methods paragraphs of both calculations share (methods_text.h).

// "a maximum error of 0.5 percentage points", or "... of 20 % of the prevalence
// (relative error)".
std::string MaximumErrorPhrase(std::string_view maximumError, const PlanningOptions& options);

// How the design effect is given: "a design effect of 1.0", "a design effect of 1.5 in
// 30 clusters", or "clusters of 20 with an intra-cluster correlation of 0.02" (and the
// cluster sizes' coefficient of variation).
std::string DesignPhrase(std::string_view designEffect, const PlanningOptions& options);

// What the letters of the formula stand for, with z for the level, and how a relative
// error and a cluster design enter it: "where N is the population, ...".
std::string FormulaTerms(const PlanningOptions& options, std::string_view z);

// The sample-size formula of the planning calculation.
inline constexpr std::string_view kPlanningFormula = "n = X / (E^2 + X / N) with X = z^2 * P * (100 - P) * D";

// "The design effect is 1.38. " with an intra-cluster correlation; else empty.
std::string ComputedDesignEffectSentence(const PlanningOptions& options, const SurveyOutcome& outcome);

// Why there is no result, as a sentence: the typed inputs that are not numbers
// ("ERROR"), or the fault's message; empty when the calculation gave its result.
std::string NoResultSentence(const CalculationDescription& description, const CalculationInputs& texts,
                             const SurveyOutcome& outcome);

// A stored six-byte value as the paragraph states it: at most four decimals, trimmed.
std::string StatedValue(const numeric::SixByteReal& value);

}  // namespace calc
