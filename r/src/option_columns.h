// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/option_inputs.h"
#include "calc/planning_options.h"
#include "input_column.h"

namespace prevalencesize {

// The option arguments of a call (confidence, round, ... decimals), each read row by
// row with the reader of the shared calculation library.
class OptionColumns {
 public:
  // `arguments` is a list named after the options' batch columns ("decimals" for
  // --decimals); NULL elements are options not given.
  explicit OptionColumns(SEXP arguments);

  // Every option given has the same text in every row.
  bool Constant() const;

  // Reads every option given into `options` for `row`. An empty text leaves the option
  // out, as an empty batch field does. The first problem, a missing value or a value
  // the reader refuses (with the command line's message), goes to `problem` when it is
  // still empty; the options after it are read all the same.
  void Read(R_xlen_t row, calc::PlanningOptions& options, std::string& problem);

 private:
  struct Given {
    const calc::OptionInput* input;
    InputColumn texts;
  };
  std::vector<Given> given_;
  std::string missing_;
};

// The name of an option as an argument: its batch column, or its option without "--".
std::string_view OptionName(const calc::OptionInput& input);

}  // namespace prevalencesize
