// SPDX-License-Identifier: MIT
#include "calc/planned_calculation.h"

#include "fault/fault.h"
#include "fault/fault_text.h"
#include "numeric/invite_count.h"
#include "numeric/planned_sample_size.h"
#include "numeric/result_text.h"

namespace calc {

PlannedOutcome CalculatePlanned(const CalculationInputs& inputs, const PlanningOptions& options) {
  numeric::StringResultText result;
  PlannedOutcome outcome;
  try {
    const auto steps = numeric::PlanSampleSize(inputs.population, inputs.prevalence, inputs.maximumError,
                                               inputs.designEffect, {options.level, options.rounding}, result);
    if (steps && options.responseRate) {
      outcome.invite = std::to_string(numeric::InviteCount(steps->i, *options.responseRate));
    }
  } catch (const fault::Fault& fault) {
    outcome.calculation.faulted = true;
    outcome.calculation.faultText = fault::WithFullStop(fault.Message());
  }
  outcome.calculation.resultText = result.Text();
  return outcome;
}

}  // namespace calc
