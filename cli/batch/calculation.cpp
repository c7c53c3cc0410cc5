// SPDX-License-Identifier: MIT
#include "batch/calculation.h"

#include "fault/fault_text.h"
#include "numeric/faults.h"
#include "numeric/result_text.h"
#include "numeric/sample_size.h"

namespace cli {

CalculationOutcome Calculate(const CalculationInputs& inputs) {
  numeric::StringResultText result;
  CalculationOutcome outcome;
  // A fault marks the outcome as faulted with its message ended by a full stop; the result text is
  // read in both cases, so a faulted row keeps what the calculation had written before it stopped.
  try {
    numeric::CalculateSampleSize(inputs.population, inputs.prevalence, inputs.maximumError,
                                 inputs.designEffect, result);
  } catch (const fault::Fault& fault) {
    outcome.faulted = true;
    outcome.faultText = fault::WithFullStop(fault.Message());
  }
  outcome.resultText = result.Text();
  return outcome;
}

}  // namespace cli
