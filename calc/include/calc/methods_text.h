// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "calc/calculation.h"
#include "calc/calculation_description.h"
#include "calc/planning_options.h"
#include "calc/survey_outcome.h"

namespace calc {

// "samplesize 1.0.0": the calculator's name and version, the same on every face.
std::string CalculatorNameAndVersion();

// The paragraph for a protocol's methods section: the calculation's inputs, options and
// result in words, its formula in plain text, and the calculator's name and version.
// `outcome` is what `description.run` gave for `texts` and `options`; a refused outcome
// has no paragraph (empty).
std::string MethodsText(const CalculationDescription& description, const CalculationInputs& texts,
                        const PlanningOptions& options, const SurveyOutcome& outcome);

}  // namespace calc
