// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "planning_arguments.h"

namespace cli {

// What the command line asks for.
struct Arguments {
  enum class Mode { kSingle, kBatch, kTable, kGrid, kHelp, kVersion, kUsageError };

  Mode mode = Mode::kUsageError;
  std::string problem;  // why the command line is wrong (kUsageError)
  // Population, prevalence, maximum error and design effect, as typed (kSingle).
  std::array<std::string, 4> texts;
  std::string batchFile = "-";  // "-" is standard input (kBatch)
  unsigned jobs = 0;            // threads computing batch rows; 0 is one per core
  PlanningArguments planning;   // confidence, rounding, response rate; --table, --grid
};

Arguments ParseArguments(int argc, const char* const* argv);

std::string_view UsageText();
std::string HelpText();  // the usage, then the rest
std::string VersionText();

}  // namespace cli
