// SPDX-License-Identifier: MIT
#include "run_cases.h"

#include <gtest/gtest.h>

#include "program_run.h"

namespace cli_test {

std::string Shown(const std::vector<std::string>& arguments) {
  std::string line = "samplesize-calc";
  // Brackets show each argument's exact bounds, so {"5000 ", "2"} shows as "samplesize-calc [5000
  // ] [2]".
  for (const std::string& argument : arguments) line += " [" + argument + "]";
  return line;
}

void ExpectRuns(const std::vector<RunCase>& cases) {
  for (const RunCase& c : cases) {
    SCOPED_TRACE(Shown(c.arguments));
    // Each case runs with empty standard input and the whole output kept.
    const ProgramRun run = RunCalc(c.arguments);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.exitCode, c.exitCode);
  }
}

void ExpectUsageErrors(const std::vector<UsageCase>& cases) {
  const std::string usageStart = "usage: samplesize-calc [--] POPULATION PREVALENCE MAX_ERROR [DESIGN_EFFECT]\n";
  for (const auto& [arguments, problem] : cases) {
    SCOPED_TRACE(Shown(arguments));
    const ProgramRun run = RunCalc(arguments);
    EXPECT_EQ(run.exitCode, 64);
    EXPECT_EQ(run.out, "");
    // Only the first line, with its line break, is compared. If standard error holds no line
    // break, npos + 1 wraps to 0 and the empty prefix fails the check.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), "samplesize-calc: " + problem + "\n");
    // The usage must start right after a line break, on a line of its own.
    EXPECT_NE(run.err.find("\n" + usageStart), std::string::npos) << run.err;
  }
}

}  // namespace cli_test
