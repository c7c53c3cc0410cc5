// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace cli_test {

// One command line of samplesize-calc and everything it should give.
struct RunCase {
  std::vector<std::string> arguments;
  std::string out;
  std::string err;
  int exitCode;
};

// "samplesize-calc [--table] [5000]": the arguments as a trace shows them.
std::string Shown(const std::vector<std::string>& arguments);

// Runs every case and checks its standard output, standard error and exit code.
void ExpectRuns(const std::vector<RunCase>& cases);

// A command line and the problem that makes it a usage error.
using UsageCase = std::pair<std::vector<std::string>, std::string>;

// Each is a usage error: nothing on standard output, exit 64, the problem on the first
// line of standard error and the usage after it.
void ExpectUsageErrors(const std::vector<UsageCase>& cases);

}  // namespace cli_test
