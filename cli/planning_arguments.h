// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/calculation_description.h"
#include "calc/option_inputs.h"
#include "calc/planning_options.h"
#include "grid_run.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace cli {

// The grid's input axes, in the order of their columns.
inline constexpr std::array<const char*, 5> kAxisOptions = {"--population", "--prevalence", "--max-error",
                                                            "--design-effect", "--sample-size"};

// The options as the command line gives them, before they are checked.
struct PlanningOptionTexts {
  std::array<std::string, calc::kOptionInputs.size()> values;  // in the order of kOptionInputs
  std::array<CLI::Option*, calc::kOptionInputs.size()> options{};
  std::array<std::string, kAxisOptions.size()> axes;  // --grid
  std::array<CLI::Option*, kAxisOptions.size()> axisOptions{};
  bool table = false, grid = false, csv = false, force = false, margin = false, methods = false;
};

// Adds every option of kOptionInputs, --table, --csv, --grid, the grid's axes, --force,
// --margin and --methods.
void AddPlanningOptions(CLI::App& app, PlanningOptionTexts& texts);

// What the options ask for, once checked.
struct PlanningArguments {
  enum class Mode { kNone, kTable, kGrid };
  Mode mode = Mode::kNone;
  const calc::CalculationDescription* calculation = &calc::kSampleSizeCalculation;
  calc::PlanningOptions options;
  bool csv = false;
  bool methods = false;  // a single run's methods paragraph in place of its result
  std::optional<GridSpecification> grid;
  std::string problem;  // a usage error when not empty
};

// Checks the options against each other and against the mode: `batch` for --batch,
// `positionals` the number of inputs given.
PlanningArguments CheckPlanningOptions(const PlanningOptionTexts& texts, bool batch, std::size_t positionals);

}  // namespace cli
