// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/planning_options.h"

namespace calc {

// An input that every calculation takes beside its four: its batch column (empty when
// it has none), its command-line option, and the reader of its text. A column overrides
// the option row by row; an empty field keeps the option.
struct OptionInput {
  std::string_view column;
  std::string_view option;
  std::string (*read)(std::string_view text, PlanningOptions& options);
};

// confidence, round, response_rate, error, method, icc, cluster_size, cluster_cv,
// clusters, and --decimals (no column).
extern const std::array<OptionInput, 10> kOptionInputs;

// How a problem names the inputs: by their options (a command line) or columns (a batch).
enum class InputNaming { kOptions, kColumns };

}  // namespace calc
