// SPDX-License-Identifier: MIT
#pragma once

#include "calc/planning_options.h"
#include "numeric/survey_design.h"

namespace calc {

// The numeric core's survey design for these options.
numeric::SurveyDesign SurveyDesignOf(const PlanningOptions& options);

// The message for a stored input that a calculation does not take.
std::string SurveyProblemText(numeric::SurveyProblem problem);

}  // namespace calc
