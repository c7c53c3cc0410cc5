// SPDX-License-Identifier: MIT
#include "calc/methods_text.h"

#include "version.h"

namespace calc {

// The version comes from the build's SAMPLESIZE_VERSION macro.
std::string CalculatorNameAndVersion() { return std::string("samplesize ") + SAMPLESIZE_VERSION; }

std::string MethodsText(const CalculationDescription& description, const CalculationInputs& texts,
                        const PlanningOptions& options, const SurveyOutcome& outcome) {
  // A refused row gets no methods paragraph, since its fault cell already says why.
  if (outcome.refused) return {};
  return description.methods(texts, options, outcome) + "Calculated with " + CalculatorNameAndVersion() + ".";
}

}  // namespace calc
