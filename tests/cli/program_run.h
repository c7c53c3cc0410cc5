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
  long long outLines = 0;  // line breaks written on standard output
};

// What to keep of standard output: all of it, or only its line count and last line,
// for outputs too large to hold.
enum class KeepOutput { kAll, kCountOnly };

// Runs samplesize-calc with `arguments`, feeding `input` to its standard input.
ProgramRun RunCalc(const std::vector<std::string>& arguments, const std::string& input = "",
                   KeepOutput keep = KeepOutput::kAll);

}  // namespace cli_test
