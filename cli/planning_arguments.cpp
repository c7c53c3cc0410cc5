// SPDX-License-Identifier: MIT
#include "planning_arguments.h"

#include <CLI/CLI.hpp>

namespace cli {

namespace {

using calc::kOptionInputs;

// An option that was never registered (null) counts as not given.
bool Given(const CLI::Option* option) { return option != nullptr && option->count() != 0; }

// Inserts a comma every three digits from the right: 1234567 gives "1,234,567" and 10000000 gives
// "10,000,000".
std::string WithThousands(std::uint64_t value) {
  std::string digits = std::to_string(value);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, ',');
  return digits;
}

std::size_t InputIndex(std::string_view column) {
  for (std::size_t i = 0; i < kOptionInputs.size(); ++i) {
    if (kOptionInputs[i].column == column) return i;
  }
  // Any column that is not found leads here as well; MisplacedOption passes "" to reach this
  // entry.
  return kOptionInputs.size() - 1;  // --decimals, the one option with no column
}

// The options that take a list in a grid: confidence levels, and the cluster design.
bool IsGridList(std::size_t input) {
  const std::string_view column = kOptionInputs[input].column;
  return column == "confidence" || column == "icc" || column == "cluster_size";
}

// The single values of every option given; in a grid, the lists are read later.
std::string ReadSingleValues(const PlanningOptionTexts& texts, calc::PlanningOptions& options) {
  for (std::size_t i = 0; i < kOptionInputs.size(); ++i) {
    // In a grid, the list options are skipped here and are read as axes by ReadGrid.
    if (!Given(texts.options[i]) || (texts.grid && IsGridList(i))) continue;
    // This applies only when --confidence is given, so --table without it passes.
    if (texts.table && kOptionInputs[i].column == "confidence") {
      return "--table shows every confidence level; leave out --confidence";
    }
    // The first option that fails to read ends the loop with its problem; options read before it
    // stay written into `options`.
    if (std::string problem = kOptionInputs[i].read(texts.values[i], options); !problem.empty()) return problem;
  }
  return {};
}

// An option's list in a grid: every value read, so a bad one is a usage error here.
std::string ReadGridList(std::string_view option, std::size_t input, const std::string& text, GridAxis& axis) {
  // A malformed list or range is returned as the problem; otherwise its values are checked one by
  // one.
  GridAxis::OrProblem read = GridAxis::Read(option, text);
  if (!read.axis) return read.problem;
  std::string scratch;
  // A range of more than seven distinct levels holds one that is no level, and a check
  // of the first thousand values of any other list is enough to stop early.
  for (std::uint64_t i = 0; i < read.axis->Count() && i < 1000; ++i) {
    // Each value is read into a throwaway, since only whether it reads matters here.
    calc::PlanningOptions checked;
    if (std::string problem = kOptionInputs[input].read(read.axis->At(i, scratch), checked); !problem.empty()) {
      return problem;
    }
  }
  // `axis` is changed only when every checked value read without a problem.
  axis = std::move(*read.axis);
  return {};
}

std::string ReadGridLevels(const PlanningOptionTexts& texts, GridSpecification& grid) {
  const std::size_t input = InputIndex("confidence");
  if (!Given(texts.options[input])) {
    // Without --confidence, the grid has the single default level.
    grid.levels = {&numeric::DefaultConfidenceLevel()};
    return {};
  }
  GridAxis levels;
  if (std::string problem = ReadGridList("--confidence", input, texts.values[input], levels); !problem.empty()) {
    return problem;
  }
  std::string scratch;
  for (std::uint64_t i = 0; i < levels.Count(); ++i) {
    calc::PlanningOptions level;
    // Every value is read again, now to keep the level it names; any problem is returned here as
    // well.
    if (std::string problem = calc::ReadConfidence(levels.At(i, scratch), level); !problem.empty()) return problem;
    grid.levels.push_back(level.level);
  }
  return {};
}

// The four inputs' axes: population, prevalence, max_error or (margin) sample_size,
// and design_effect ("1.0" when left out, no axis with --icc).
std::string ReadInputAxes(const PlanningOptionTexts& texts, GridSpecification& grid) {
  // Maps the four positions to kAxisOptions indices: the third is entry 2 (--max-error) or, with
  // --margin, entry 4 (--sample-size).
  const std::array<std::size_t, 4> axes = {0, 1, texts.margin ? std::size_t{4} : std::size_t{2}, 3};
  for (std::size_t position = 0; position < axes.size(); ++position) {
    const std::size_t axis = axes[position];
    const bool given = Given(texts.axisOptions[axis]);
    // With --icc the design effect gets no axis, so the loop stops before position 3.
    if (position == 3 && !grid.designEffectAxis) break;
    // The first three axes are required; a design effect that is left out becomes the single value
    // "1.0".
    if (!given && position < 3) return std::string("--grid needs ") + kAxisOptions[axis];
    GridAxis::OrProblem read = GridAxis::Read(kAxisOptions[axis], given ? texts.axes[axis] : "1.0");
    if (!read.axis) return read.problem;
    if (position == 2 && texts.margin) {
      std::string scratch;
      // With --margin, each of the first thousand values must read as a sample size to judge.
      for (std::uint64_t i = 0; i < read.axis->Count() && i < 1000; ++i) {
        std::int32_t size = 0;
        if (std::string problem = calc::ReadSampleSizeToJudge(read.axis->At(i, scratch), size); !problem.empty()) {
          return problem;
        }
      }
    }
    // The column is the calculation's own name for the input at this position, and no reader is
    // set, since InputsAt passes these values to the calculation directly.
    grid.inputs.push_back({std::string(grid.calculation->inputs[position]), std::move(*read.axis), nullptr});
  }
  return {};
}

std::string ReadClusterAxes(const PlanningOptionTexts& texts, GridSpecification& grid) {
  // icc, then cluster_size, are appended after the input axes; with --icc the icc axis lands at
  // position 3, where the design effect would be.
  for (const std::string_view column : {"icc", "cluster_size"}) {
    const std::size_t input = InputIndex(column);
    if (!Given(texts.options[input])) continue;
    // The reader is kept so that InputsAt writes each value into the options of its combination.
    GridInput axis{std::string(column), {}, kOptionInputs[input].read};
    if (std::string problem = ReadGridList(kOptionInputs[input].option, input, texts.values[input], axis.axis);
        !problem.empty()) {
      return problem;
    }
    grid.inputs.push_back(std::move(axis));
  }
  return {};
}

// The options that a design names, as the combination rules see them: a grid's lists
// count as given.
calc::PlanningOptions AsGiven(const PlanningOptionTexts& texts, calc::PlanningOptions options) {
  // ReadSingleValues skipped these lists, so these placeholder values make `check` and `columns`
  // see them as present; the real values come from the axes.
  if (texts.grid && Given(texts.options[InputIndex("icc")])) options.icc = numeric::SixByteReal{};
  if (texts.grid && Given(texts.options[InputIndex("cluster_size")])) options.clusterSize = 1;
  return options;
}

std::string ReadGrid(const PlanningOptionTexts& texts, const PlanningArguments& arguments, GridSpecification& grid) {
  grid.calculation = arguments.calculation;
  grid.options = arguments.options;
  // A given --icc replaces the design-effect axis.
  grid.designEffectAxis = !Given(texts.options[InputIndex("icc")]);
  // Columns are chosen from the options as given, before any axis is read.
  grid.columns = grid.calculation->columns(AsGiven(texts, arguments.options));
  if (std::string problem = ReadInputAxes(texts, grid); !problem.empty()) return problem;
  if (std::string problem = ReadClusterAxes(texts, grid); !problem.empty()) return problem;
  if (std::string problem = ReadGridLevels(texts, grid); !problem.empty()) return problem;
  const std::uint64_t rows = GridRowCount(grid);
  // Above ten million rows, --force is required; a saturated count is shown as "more than 2^64"
  // rather than as a number.
  if (rows > kLargestUnforcedGrid && !texts.force) {
    return "the grid has " + (rows == UINT64_MAX ? std::string("more than 2^64") : WithThousands(rows)) +
           " rows, more than " + WithThousands(kLargestUnforcedGrid) + "; add --force to write them all";
  }
  return {};
}

// The modes each option goes with, checked in this order.
std::string MisplacedOption(const PlanningOptionTexts& texts, bool batch, std::size_t positionals) {
  // The first rule that matches gives the problem, so when several options are misplaced only the
  // earliest is reported.
  if (texts.table && texts.grid) return "--table and --grid do not go together";
  if ((texts.table || texts.grid) && batch) return std::string(texts.table ? "--table" : "--grid") + " and --batch do not go together";
  if (texts.csv && (texts.grid || batch)) return "--csv goes with a single run or --table (--grid and --batch always write CSV)";
  if (texts.force && !texts.grid) return "--force goes with --grid";
  if (texts.methods && (texts.table || texts.grid || batch)) return "--methods goes with a single run";
  if (texts.methods && texts.csv) return "--methods and --csv do not go together";
  // Every axis option requires --grid.
  for (std::size_t i = 0; i < kAxisOptions.size(); ++i) {
    if (Given(texts.axisOptions[i]) && !texts.grid) return std::string(kAxisOptions[i]) + " goes with --grid";
  }
  if (Given(texts.options[InputIndex("")]) && !texts.margin) return "--decimals goes with --margin";
  if (texts.grid && texts.margin && Given(texts.axisOptions[2])) return "--grid --margin takes --sample-size, not --max-error";
  if (texts.grid && !texts.margin && Given(texts.axisOptions[4])) return "--sample-size goes with --grid --margin";
  // A grid's inputs come only from axis options, so any positional input is refused.
  if (texts.grid && positionals != 0) {
    return texts.margin ? "--grid takes its inputs from --population, --prevalence, --sample-size and --design-effect"
                        : "--grid takes its inputs from --population, --prevalence, --max-error and --design-effect";
  }
  // --table takes the three required inputs and an optional fourth.
  if (texts.table && (positionals < 3 || positionals > 4)) {
    return "--table expects 3 or 4 inputs, got " + std::to_string(positionals);
  }
  return {};
}

bool DesignEffectGiven(const PlanningOptionTexts& texts, std::size_t positionals) {
  // In a grid, the design effect counts as given by its axis option; otherwise, by a fourth
  // positional input.
  return texts.grid ? Given(texts.axisOptions[3]) : positionals == 4;
}

}  // namespace

void AddPlanningOptions(CLI::App& app, PlanningOptionTexts& texts) {
  for (std::size_t i = 0; i < kOptionInputs.size(); ++i) {
    // The Option pointers are kept so that Given can later ask whether each option was on the
    // command line; `texts` must outlive the parse, since its members receive the values.
    texts.options[i] = app.add_option(std::string(kOptionInputs[i].option), texts.values[i]);
  }
  app.add_flag("--table", texts.table);
  app.add_flag("--csv", texts.csv);
  app.add_flag("--grid", texts.grid);
  app.add_flag("--force", texts.force);
  app.add_flag("--margin", texts.margin);
  app.add_flag("--methods", texts.methods);
  for (std::size_t i = 0; i < kAxisOptions.size(); ++i) {
    texts.axisOptions[i] = app.add_option(kAxisOptions[i], texts.axes[i]);
  }
}

PlanningArguments CheckPlanningOptions(const PlanningOptionTexts& texts, bool batch, std::size_t positionals) {
  PlanningArguments arguments;
  // --margin selects the margin calculation before any check, since `check` and ReadGrid both use
  // it.
  if (texts.margin) arguments.calculation = &calc::kMarginCalculation;
  // Each step runs only while no problem has been found: placement first, then single values, then
  // the calculation's combination rules.
  arguments.problem = MisplacedOption(texts, batch, positionals);
  if (arguments.problem.empty()) arguments.problem = ReadSingleValues(texts, arguments.options);
  if (arguments.problem.empty()) {
    arguments.problem = arguments.calculation->check(AsGiven(texts, arguments.options),
                                                     DesignEffectGiven(texts, positionals),
                                                     calc::InputNaming::kOptions);
  }
  // On a problem, the arguments return before any mode is set.
  if (!arguments.problem.empty()) return arguments;
  arguments.csv = texts.csv;
  arguments.methods = texts.methods;
  // --table and --grid cannot both be set here, because MisplacedOption refuses that combination.
  if (texts.table) arguments.mode = PlanningArguments::Mode::kTable;
  if (texts.grid) {
    arguments.mode = PlanningArguments::Mode::kGrid;
    arguments.grid.emplace();
    // A grid problem comes back in `problem` with the mode already kGrid, so the caller must check
    // `problem` in grid mode too.
    arguments.problem = ReadGrid(texts, arguments, *arguments.grid);
  }
  return arguments;
}

}  // namespace cli
