// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/calculation.h"
#include "calc/option_inputs.h"
#include "calc/output_columns.h"
#include "calc/planning_options.h"
#include "calc/survey_outcome.h"

namespace calc {

// One description of each calculation, from which the command line's modes, the batch
// columns, the grid axes, the table rows and the web exports all take it.
struct CalculationDescription {
  std::string_view name;  // "sample size", "margin of error"
  // The four inputs by batch column: the third is max_error or sample_size; the design
  // effect is optional ("1.0"). The first three but a sample size are typed inputs,
  // whose texts give "ERROR" when they are not numbers.
  std::array<std::string_view, 4> inputs;
  bool thirdIsTyped;
  Column result;  // the column that holds the result text ("ERROR" included)
  // The columns added with these options.
  ColumnSet (*columns)(const PlanningOptions& options);
  // Empty, or why these options (with a design effect given or not) do not go together.
  std::string (*check)(const PlanningOptions& options, bool designEffectGiven, InputNaming naming);
  // Runs it on the four texts; `outcome` is cleared first.
  void (*run)(const CalculationInputs& texts, const PlanningOptions& options, SurveyOutcome& outcome);
  // The paragraph of a methods section on what `run` gave, each sentence ended by a
  // space, without the calculator's name (MethodsText in methods_text.h adds it).
  std::string (*methods)(const CalculationInputs& texts, const PlanningOptions& options, const SurveyOutcome& outcome);
};

extern const CalculationDescription kSampleSizeCalculation;
extern const CalculationDescription kMarginCalculation;

}  // namespace calc
