// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace cli_test {

struct ProgramRun {
  std::string out;
  std::string err;
  int exitCode = -1;  // -1 when the program did not exit normally
  long maxResidentKilobytes = 0;
};

// Runs samplesize-calc with `arguments`, feeding `input` to its standard input.
ProgramRun RunCalc(const std::vector<std::string>& arguments, const std::string& input = "");

}  // namespace cli_test
