// SPDX-License-Identifier: MIT
#include "planning_arguments.h"

#include <CLI/CLI.hpp>

namespace cli {

namespace {

constexpr std::array<const char*, 4> kAxisOptions = {"--population", "--prevalence", "--max-error", "--design-effect"};

bool Given(const CLI::Option* option) { return option != nullptr && option->count() != 0; }

std::string WithThousands(std::uint64_t value) {
  std::string digits = std::to_string(value);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
  return digits;
}

// The single values: one confidence level (not with --table), rounding, response rate.
std::string ReadSingleValues(const PlanningOptionTexts& texts, calc::PlanningOptions& options) {
  if (Given(texts.confidenceOption) && !texts.grid) {
    if (texts.table) return "--table shows every confidence level; leave out --confidence";
    if (std::string problem = calc::ReadConfidence(texts.confidence, options); !problem.empty()) return problem;
  }
  if (Given(texts.roundOption)) {
    if (std::string problem = calc::ReadRounding(texts.round, options); !problem.empty()) return problem;
  }
  if (Given(texts.responseRateOption)) {
    if (std::string problem = calc::ReadResponseRate(texts.responseRate, options); !problem.empty()) return problem;
  }
  return {};
}

// --confidence for --grid: a list or range of levels, 95 when left out.
std::string ReadGridLevels(const PlanningOptionTexts& texts, GridSpecification& grid) {
  if (!Given(texts.confidenceOption)) {
    grid.levels = {&numeric::DefaultConfidenceLevel()};
    return {};
  }
  GridAxis::OrProblem levels = GridAxis::Read("--confidence", texts.confidence);
  if (!levels.axis) return levels.problem;
  std::string scratch;
  // A range of more than seven distinct values holds one that is no level, so this
  // stops early whatever the range.
  for (std::uint64_t i = 0; i < levels.axis->Count(); ++i) {
    calc::PlanningOptions level;
    if (std::string problem = calc::ReadConfidence(levels.axis->At(i, scratch), level); !problem.empty()) return problem;
    grid.levels.push_back(level.level);
  }
  return {};
}

std::string ReadGrid(const PlanningOptionTexts& texts, const calc::PlanningOptions& options, GridSpecification& grid) {
  const std::array<const std::string*, 4> axisTexts = {&texts.population, &texts.prevalence, &texts.maxError,
                                                       &texts.designEffect};
  for (std::size_t i = 0; i < 4; ++i) {
    const bool given = Given(texts.axisOptions[i]);
    if (!given && i < 3) return std::string("--grid needs ") + kAxisOptions[i];
    GridAxis::OrProblem axis = GridAxis::Read(kAxisOptions[i], given ? *axisTexts[i] : "1.0");
    if (!axis.axis) return axis.problem;
    grid.inputs[i] = std::move(*axis.axis);
  }
  grid.options = options;
  if (std::string problem = ReadGridLevels(texts, grid); !problem.empty()) return problem;
  const std::uint64_t rows = GridRowCount(grid);
  if (rows > kLargestUnforcedGrid && !texts.force) {
    return "the grid has " + (rows == UINT64_MAX ? std::string("more than 2^64") : WithThousands(rows)) +
           " rows, more than " + WithThousands(kLargestUnforcedGrid) + "; add --force to write them all";
  }
  return {};
}

// Options that belong to one mode only.
std::string MisplacedOption(const PlanningOptionTexts& texts, bool batch, std::size_t positionals) {
  if (texts.table && texts.grid) return "--table and --grid do not go together";
  if ((texts.table || texts.grid) && batch) return std::string(texts.table ? "--table" : "--grid") + " and --batch do not go together";
  if (texts.csv && !texts.table) return "--csv goes with --table (--grid and --batch always write CSV)";
  if (texts.force && !texts.grid) return "--force goes with --grid";
  for (std::size_t i = 0; i < 4; ++i) {
    if (Given(texts.axisOptions[i]) && !texts.grid) return std::string(kAxisOptions[i]) + " goes with --grid";
  }
  if (texts.grid && positionals != 0) return "--grid takes its inputs from --population, --prevalence, --max-error and --design-effect";
  if (texts.table && (positionals < 3 || positionals > 4)) {
    return "--table expects 3 or 4 inputs, got " + std::to_string(positionals);
  }
  return {};
}

}  // namespace

void AddPlanningOptions(CLI::App& app, PlanningOptionTexts& texts) {
  texts.confidenceOption = app.add_option("--confidence", texts.confidence);
  texts.roundOption = app.add_option("--round", texts.round);
  texts.responseRateOption = app.add_option("--response-rate", texts.responseRate);
  app.add_flag("--table", texts.table);
  app.add_flag("--csv", texts.csv);
  app.add_flag("--grid", texts.grid);
  app.add_flag("--force", texts.force);
  texts.axisOptions = {app.add_option("--population", texts.population),
                       app.add_option("--prevalence", texts.prevalence),
                       app.add_option("--max-error", texts.maxError),
                       app.add_option("--design-effect", texts.designEffect)};
}

PlanningArguments CheckPlanningOptions(const PlanningOptionTexts& texts, bool batch, std::size_t positionals) {
  PlanningArguments arguments;
  arguments.problem = MisplacedOption(texts, batch, positionals);
  if (arguments.problem.empty()) arguments.problem = ReadSingleValues(texts, arguments.options);
  if (!arguments.problem.empty()) return arguments;
  arguments.csv = texts.csv;
  if (texts.table) arguments.mode = PlanningArguments::Mode::kTable;
  if (texts.grid) {
    arguments.mode = PlanningArguments::Mode::kGrid;
    arguments.grid.emplace();
    arguments.problem = ReadGrid(texts, arguments.options, *arguments.grid);
  }
  return arguments;
}

}  // namespace cli
