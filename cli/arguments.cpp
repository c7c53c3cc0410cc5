// SPDX-License-Identifier: MIT
#include "cli/arguments.h"

#include <CLI/CLI.hpp>

#include <vector>

#include "batch/calculation.h"
#include "version.h"

namespace cli {

namespace {

Arguments UsageError(std::string problem) {
  Arguments arguments;
  arguments.problem = std::move(problem);
  return arguments;
}

// Positionals are the four inputs, or the batch file.
Arguments FromPositionals(bool batch, std::vector<std::string> positionals) {
  Arguments arguments;
  if (batch) {
    if (positionals.size() > 1) return UsageError("--batch takes at most one FILE");
    arguments.mode = Arguments::Mode::kBatch;
    if (!positionals.empty()) arguments.batchFile = positionals.front();
    return arguments;
  }
  if (positionals.size() < 3 || positionals.size() > 4) {
    return UsageError("expected 3 or 4 inputs, got " + std::to_string(positionals.size()));
  }
  if (positionals.size() == 3) positionals.emplace_back(kDefaultDesignEffect);
  arguments.mode = Arguments::Mode::kSingle;
  for (std::size_t i = 0; i < arguments.texts.size(); ++i) {
    arguments.texts[i] = std::move(positionals[i]);
  }
  return arguments;
}

}  // namespace

Arguments ParseArguments(int argc, const char* const* argv) {
  CLI::App app;
  app.set_help_flag();  // our own help text, below
  bool help = false;
  bool version = false;
  bool batch = false;
  unsigned jobs = 0;
  std::vector<std::string> positionals;
  app.add_flag("-h,--help", help);
  app.add_flag("--version", version);
  app.add_flag("--batch", batch);
  app.add_option("--jobs", jobs)->check(CLI::Range(1u, 256u));
  app.add_option("inputs", positionals);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return UsageError(error.what());
  }

  Arguments arguments;
  if (help) {
    arguments.mode = Arguments::Mode::kHelp;
  } else if (version) {
    arguments.mode = Arguments::Mode::kVersion;
  } else {
    arguments = FromPositionals(batch, std::move(positionals));
  }
  arguments.jobs = jobs;
  return arguments;
}

std::string_view UsageText() {
  return "usage: samplesize-calc [--] POPULATION PREVALENCE MAX_ERROR [DESIGN_EFFECT]\n"
         "       samplesize-calc --batch [--jobs N] [FILE]\n";
}

std::string_view HelpText() {
  return "usage: samplesize-calc [--] POPULATION PREVALENCE MAX_ERROR [DESIGN_EFFECT]\n"
         "       samplesize-calc --batch [--jobs N] [FILE]\n"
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
         "Options:\n"
         "  --batch     compute every row of a CSV file\n"
         "  --jobs N    threads computing batch rows (default: one per processor core)\n"
         "  -h, --help  show this help and exit\n"
         "  --version   show the version and exit\n"
         "\n"
         "Exit status:\n"
         "  0   success (in batch mode also when rows give \"ERROR\" or a fault)\n"
         "  1   \"ERROR\"; in batch mode a malformed row; an input or output that fails\n"
         "  2   an arithmetic fault stopped the calculation\n"
         "  64  wrong usage\n";
}

std::string VersionText() { return std::string("samplesize-calc ") + SAMPLESIZE_VERSION + "\n"; }

}  // namespace cli
