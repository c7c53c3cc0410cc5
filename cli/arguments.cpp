// SPDX-License-Identifier: MIT
#include "arguments.h"

#include <CLI/CLI.hpp>

#include <vector>

#include "calc/calculation.h"
#include "calc/planning_options.h"
#include "version.h"

namespace cli {

namespace {

// A default Arguments already has mode kUsageError, so only the problem text needs setting;
// callers return it at once.
Arguments UsageError(std::string problem) {
  Arguments arguments;
  arguments.problem = std::move(problem);
  return arguments;
}

// Positionals are the four inputs, or the batch file. In margin mode the third is the
// sample size to judge, a whole number.
Arguments FromPositionals(bool batch, bool margin, std::vector<std::string> positionals) {
  Arguments arguments;
  if (batch) {
    // In batch mode at most one positional is a file name; with none, batchFile keeps its default
    // "-", standard input.
    if (positionals.size() > 1) return UsageError("--batch takes at most one FILE");
    arguments.mode = Arguments::Mode::kBatch;
    if (!positionals.empty()) arguments.batchFile = positionals.front();
    return arguments;
  }
  // A single run needs population, prevalence and maximum error, with the design effect optional;
  // five positionals, for example, give "expected 3 or 4 inputs, got 5".
  if (positionals.size() < 3 || positionals.size() > 4) {
    return UsageError("expected 3 or 4 inputs, got " + std::to_string(positionals.size()));
  }
  if (margin) {
    // The sample size is parsed only to reject a bad one here; the parsed number is dropped and
    // the text itself goes on as texts[2].
    std::int32_t sampleSize = 0;
    if (std::string problem = calc::ReadSampleSizeToJudge(positionals[2], sampleSize); !problem.empty()) {
      return UsageError(std::move(problem));
    }
  }
  // Filling in the default design effect makes exactly four texts, so the copy below fills every
  // slot of the array.
  if (positionals.size() == 3) positionals.emplace_back(calc::kDefaultDesignEffect);
  arguments.mode = Arguments::Mode::kSingle;
  for (std::size_t i = 0; i < arguments.texts.size(); ++i) {
    arguments.texts[i] = std::move(positionals[i]);
  }
  return arguments;
}

}  // namespace

Arguments ParseArguments(int argc, const char* const* argv) {
  CLI::App app;
  // Called with no arguments this removes the library's built-in help flag, so -h and --help can
  // be an ordinary flag answered with HelpText.
  app.set_help_flag();  // our own help text, below
  bool help = false;
  bool version = false;
  bool batch = false;
  // Stays 0 when --jobs is absent, which means one thread per processor core.
  unsigned jobs = 0;
  std::vector<std::string> positionals;
  app.add_flag("-h,--help", help);
  app.add_flag("--version", version);
  app.add_flag("--batch", batch);
  // A value outside 1 to 256, such as 0 or 300, fails the check and turns into a usage error
  // through the ParseError below.
  CLI::Option* jobsOption = app.add_option("--jobs", jobs)->check(CLI::Range(1u, 256u));
  // Collects every positional, including those after "--", which is how an input starting with "-"
  // gets through.
  app.add_option("inputs", positionals);
  PlanningOptionTexts planningTexts;
  // The planning options are registered on the same parser, and their texts are only checked after
  // parsing succeeds.
  AddPlanningOptions(app, planningTexts);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Any parse failure, an unknown option or a bad --jobs value among them, becomes a usage error
    // carrying the library's message.
    return UsageError(error.what());
  }

  Arguments arguments;
  // Help wins over version, and both are answered before any planning or positional check, so
  // --help with wrong inputs still prints the help.
  if (help) {
    arguments.mode = Arguments::Mode::kHelp;
  } else if (version) {
    arguments.mode = Arguments::Mode::kVersion;
  } else {
    PlanningArguments planning = CheckPlanningOptions(planningTexts, batch, positionals.size());
    if (!planning.problem.empty()) return UsageError(std::move(planning.problem));
    // count() tells a typed --jobs from the default, so --jobs without --batch is refused even
    // when its value is in range.
    if (jobsOption->count() != 0 && !batch) return UsageError("--jobs goes with --batch");
    // A grid takes its inputs from list options, so positionals are read for every other mode
    // only; a grid keeps the default Arguments until its mode is set below.
    if (planning.mode != PlanningArguments::Mode::kGrid) {
      arguments = FromPositionals(batch, planningTexts.margin, std::move(positionals));
      // A positional error ends parsing here, before the planning mode can overwrite kUsageError.
      if (arguments.mode == Arguments::Mode::kUsageError) return arguments;
    }
    // A table reuses the four texts from FromPositionals and only changes the mode from kSingle.
    if (planning.mode == PlanningArguments::Mode::kTable) arguments.mode = Arguments::Mode::kTable;
    if (planning.mode == PlanningArguments::Mode::kGrid) arguments.mode = Arguments::Mode::kGrid;
    arguments.planning = std::move(planning);
  }
  // Copied into every mode that reaches this point, help and version included; a usage error has
  // returned earlier.
  arguments.jobs = jobs;
  return arguments;
}

std::string_view UsageText() {
  // The text is a string literal, so the returned view stays valid for the whole run.
  return "usage: samplesize-calc [--] POPULATION PREVALENCE MAX_ERROR [DESIGN_EFFECT]\n"
         "       samplesize-calc --methods [--margin] [--] POPULATION PREVALENCE MAX_ERROR [DESIGN_EFFECT]\n"
         "       samplesize-calc --batch [--jobs N] [FILE]\n"
         "       samplesize-calc --table [--csv] [--] POPULATION PREVALENCE MAX_ERROR [DESIGN_EFFECT]\n"
         "       samplesize-calc --grid --population LIST --prevalence LIST --max-error LIST\n"
         "                       [--design-effect LIST] [--confidence LIST] [--force]\n"
         "       samplesize-calc --margin [--decimals D] [--table|--grid|--batch] ...\n"
         "  each with [--confidence LEVEL] [--round nearest|up] [--response-rate R]\n"
         "  [--error absolute|relative] [--method wald|coverage] [--icc RHO --cluster-size M\n"
         "  [--cluster-cv CV]] [--clusters K] [--csv]\n";
}

std::string HelpText() {
  // The help is the usage text followed by the rest, so the two never differ in their usage lines.
  return std::string(UsageText()) +
         "\n"
         "Computes the sample size of a cross-sectional prevalence survey exactly as the\n"
         "dialog does: n = X / (E^2 + X / N) with X = 1.96^2 * P * (100 - P) * D.\n"
         "\n"
         "One calculation: POPULATION (N), PREVALENCE (P, in percent), MAX_ERROR (E, in\n"
         "percent) and DESIGN_EFFECT (D, \"1.0\" when left out) are taken as typed in the\n"
         "dialog. Prints the sample size, or \"ERROR\" when one of the first three is not a\n"
         "number. Put -- before the inputs when one starts with \"-\", such as a negative\n"
         "population.\n"
         "\n"
         "Batch: reads CSV from FILE (standard input when FILE is \"-\" or left out) whose\n"
         "header row names the columns population, prevalence, max_error and, optionally,\n"
         "design_effect (\"1.0\" for every row when the column is absent), in any order.\n"
         "Writes every row, in order, with all its columns and two more: sample_size (a\n"
         "number, \"ERROR\", or what the result was when a fault stopped the calculation)\n"
         "and fault (empty, or the fault's message). Malformed rows are reported on\n"
         "standard error with their line numbers and left out.\n"
         "\n"
         "Planning: the same calculation with 1.96^2 replaced by z^2 for another\n"
         "confidence level, rounded up if asked, and the number to invite when not\n"
         "everyone answers. The defaults (95, nearest, no response rate) give exactly\n"
         "the dialog's result.\n"
         "  --confidence LEVEL  80, 90, 95, 97, 99, 99.9 or 99.99 (z = 1.2816, 1.6449,\n"
         "                      1.96, 2.1701, 2.5758, 3.2905, 3.8906); default 95\n"
         "  --round nearest|up  nearest: half to even, as the dialog (default); up: the\n"
         "                      smallest whole number not below the size\n"
         "  --response-rate R   expected response in percent, 0 < R <= 100, at most two\n"
         "                      decimals; adds the number to invite, the smallest m with\n"
         "                      m * R >= 100 * n (a single run prints \"n m\")\n"
         "In batch mode the optional columns confidence, round and response_rate\n"
         "override these row by row; a bad value there is the row's fault, the row is\n"
         "kept and the exit status is 1. With a response rate the output gains the\n"
         "column invite after sample_size.\n"
         "\n"
         "Survey designs:\n"
         "  --error absolute|relative  relative: MAX_ERROR is a percentage of PREVALENCE\n"
         "  --method wald|coverage     coverage: the coverage-survey rule of an effective\n"
         "                      sample size (continuity-corrected, exact quantile of z);\n"
         "                      rounds up, needs 0 < E < 50; adds effective_sample_size\n"
         "  --icc RHO           intra-cluster correlation, 0 to 1; with --cluster-size M\n"
         "                      (1 to 1000000) the design effect is (M - 1) * RHO + 1, or\n"
         "  --cluster-cv CV     with the sizes' coefficient of variation (0 to 10)\n"
         "                      ((CV^2 + 1) * M - 1) * RHO + 1; adds computed_design_effect,\n"
         "                      clusters_needed and total (whole clusters); not with a\n"
         "                      DESIGN_EFFECT\n"
         "  --clusters K        K clusters (1 to 1000000) with DESIGN_EFFECT: adds\n"
         "                      per_cluster and total; not with --icc\n"
         "With a response rate the number to invite is counted on the total.\n"
         "\n"
         "Margin: --margin POPULATION PREVALENCE SAMPLE_SIZE [DESIGN_EFFECT] gives the\n"
         "smallest maximum error on the grid of --decimals D decimals (0 to 4, default 2)\n"
         "whose sample size, rounded up, is at most SAMPLE_SIZE (1 to 2147483647); with a\n"
         "cluster design the total must fit. Column margin_of_error; not with --round,\n"
         "--response-rate or --method coverage. In a grid --sample-size replaces\n"
         "--max-error; in a batch the column sample_size is read.\n"
         "\n"
         "A single run prints the added columns but fault on one line (--csv: a header\n"
         "and one row). Batch columns named error, method, icc, cluster_size,\n"
         "cluster_cv and clusters override the options row by row.\n"
         "\n"
         "Methods: --methods prints, in place of a single run's result, a paragraph for\n"
         "a protocol's methods section: the inputs, the options and the result in words,\n"
         "the formula in plain text and the calculator's name and version; the messages\n"
         "and the exit status are the run's own. Only with a single run, not with --csv.\n"
         "\n"
         "Table: --table gives one row for each of the seven levels, as an aligned text\n"
         "table, or with --csv as CSV with the header confidence,sample_size,fault\n"
         "(invite added with a response rate).\n"
         "\n"
         "Grid: --grid writes CSV for every combination of --population, --prevalence,\n"
         "--max-error, --design-effect (default 1.0) and --confidence (default 95), the\n"
         "last changing fastest. Each is a list (1000,5000,10000) or a range FROM:TO:STEP\n"
         "counted in exact decimal (0.1:1:0.1 is ten values, 0.1 to 1.0). The columns are\n"
         "population,prevalence,max_error,design_effect,confidence,sample_size[,invite],\n"
         "fault. More than 10,000,000 rows need --force; memory stays the same whatever\n"
         "the size.\n"
         "\n"
         "Examples:\n"
         "  samplesize-calc 5000 2 0.5                           1880\n"
         "  samplesize-calc --confidence 99 --round up 5000 2 0.5\n"
         "  samplesize-calc --response-rate 80 5000 2 0.5        1880 2350\n"
         "  samplesize-calc --table --round up 10000000 6 5\n"
         "  samplesize-calc --grid --population 1000,5000 --prevalence 1:50:1 \\\n"
         "                  --max-error 0.5:5:0.5 --confidence 90,95,99\n"
         "\n"
         "Options:\n"
         "  --batch     compute every row of a CSV file\n"
         "  --jobs N    threads computing batch rows (default: one per processor core);\n"
         "              only with --batch\n"
         "  --table     every confidence level for one set of inputs\n"
         "  --csv       a single run or the table as CSV\n"
         "  --methods   a single run's methods paragraph in place of its result\n"
         "  --margin    the margin of error that SAMPLE_SIZE buys\n"
         "  --decimals D  the margin's decimals (0 to 4, default 2)\n"
         "  --grid      every combination of the lists and ranges given\n"
         "  --force     write a grid of more than 10,000,000 rows\n"
         "  -h, --help  show this help and exit\n"
         "  --version   show the version and exit\n"
         "\n"
         "Exit status:\n"
         "  0   success (in batch and grid mode also when rows give \"ERROR\" or a fault)\n"
         "  1   \"ERROR\"; in batch mode a malformed row or a bad planning value in a\n"
         "      row; an input or output that fails\n"
         "  2   an arithmetic fault stopped the calculation (a single run or a table)\n"
         "  64  wrong usage\n";
}

// The version comes from SAMPLESIZE_VERSION in version.h, and the text ends with a newline so it
// can be printed as it is.
std::string VersionText() { return std::string("samplesize-calc ") + SAMPLESIZE_VERSION + "\n"; }

}  // namespace cli
