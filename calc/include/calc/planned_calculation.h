// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "calc/calculation.h"
#include "calc/planning_options.h"

namespace calc {

struct PlannedOutcome {
  CalculationOutcome calculation;  // as Calculate gives it at 95 % with nearest rounding
  // The number to invite, when a response rate is given and a whole sample size
  // was written; empty otherwise.
  std::string invite;
};

// Runs the planning calculation, catching the fault that the dialog's shell would
// report, and the number to invite at the response rate.
PlannedOutcome CalculatePlanned(const CalculationInputs& inputs, const PlanningOptions& options);

// The same with the result text written into `result` as it goes (a face that shows it
// in place); true when a fault stopped it, its message (with its full stop) then in
// `faultText`.
bool CalculatePlanned(const CalculationInputs& inputs, const PlanningOptions& options, numeric::ResultText& result,
                      std::string& invite, std::string& faultText);

}  // namespace calc
