// SPDX-License-Identifier: MIT
#include "calc/planned_calculation.h"

#include "fault/fault.h"
#include "fault/fault_text.h"
#include "numeric/invite_count.h"
#include "numeric/planned_sample_size.h"
#include "numeric/result_text.h"

namespace calc {

// The result text is written into `result` as PlanSampleSize goes. The invite is set only when
// steps came back and a response rate is given. On a fault, `invite` keeps what it held.
bool CalculatePlanned(const CalculationInputs& inputs, const PlanningOptions& options, numeric::ResultText& result,
                      std::string& invite, std::string& faultText) {
  try {
    const auto steps = numeric::PlanSampleSize(inputs.population, inputs.prevalence, inputs.maximumError,
                                               inputs.designEffect, {options.level, options.rounding}, result);
    if (steps && options.responseRate) invite = std::to_string(numeric::InviteCount(steps->i, *options.responseRate));
    return false;
  } catch (const fault::Fault& fault) {
    faultText = fault::WithFullStop(fault.Message());
    return true;
  }
}

// Wraps the streaming form with a string result text, copying the text out once it ends.
PlannedOutcome CalculatePlanned(const CalculationInputs& inputs, const PlanningOptions& options) {
  numeric::StringResultText result;
  PlannedOutcome outcome;
  outcome.calculation.faulted =
      CalculatePlanned(inputs, options, result, outcome.invite, outcome.calculation.faultText);
  outcome.calculation.resultText = result.Text();
  return outcome;
}

}  // namespace calc
