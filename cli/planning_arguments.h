// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "grid_run.h"
#include "calc/planning_options.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace cli {

// The planning options as the command line gives them, before they are checked.
struct PlanningOptionTexts {
  std::string confidence, round, responseRate;
  std::string population, prevalence, maxError, designEffect;  // --grid axes
  bool table = false, grid = false, csv = false, force = false;
  CLI::Option* confidenceOption = nullptr;
  CLI::Option* roundOption = nullptr;
  CLI::Option* responseRateOption = nullptr;
  std::array<CLI::Option*, 4> axisOptions{};
};

// Adds --confidence, --round, --response-rate, --table, --csv, --grid, --population,
// --prevalence, --max-error, --design-effect and --force.
void AddPlanningOptions(CLI::App& app, PlanningOptionTexts& texts);

// What the planning options ask for, once checked.
struct PlanningArguments {
  enum class Mode { kNone, kTable, kGrid };
  Mode mode = Mode::kNone;
  calc::PlanningOptions options;
  bool csv = false;
  std::optional<GridSpecification> grid;
  std::string problem;  // a usage error when not empty
};

// Checks the planning options against each other and against the mode: `batch` for
// --batch, `positionals` the number of inputs given.
PlanningArguments CheckPlanningOptions(const PlanningOptionTexts& texts, bool batch, std::size_t positionals);

}  // namespace cli
