// SPDX-License-Identifier: MIT
#include "calc/calculation.h"

#include "fault/fault_text.h"
#include "numeric/faults.h"
#include "numeric/sample_size.h"

namespace calc {

// Returns true only when a fault::Fault stops the calculation, and only then sets faultText, to
// the fault's message ending in a full stop; any other exception passes to the caller.
bool Calculate(const CalculationInputs& inputs, numeric::ResultText& result, std::string& faultText) {
  try {
    numeric::CalculateSampleSize(inputs.population, inputs.prevalence, inputs.maximumError,
                                 inputs.designEffect, result);
    return false;
  } catch (const fault::Fault& fault) {
    faultText = fault::WithFullStop(fault.Message());
    return true;
  }
}

}  // namespace calc
