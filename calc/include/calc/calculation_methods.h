// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "calc/calculation.h"
#include "calc/calculation_description.h"
#include "calc/planning_options.h"
#include "calc/survey_outcome.h"

namespace calc {

// The methods paragraphs of the two calculations, without the calculator's name: the
// `methods` of kSampleSizeCalculation and kMarginCalculation (methods_text.h).
std::string SampleSizeMethods(const CalculationInputs& texts, const PlanningOptions& options,
                              const SurveyOutcome& outcome);
std::string MarginMethods(const CalculationInputs& texts, const PlanningOptions& options,
                          const SurveyOutcome& outcome);

}  // namespace calc
