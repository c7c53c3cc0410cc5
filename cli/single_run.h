// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "calc/planning_options.h"

namespace cli {

// One calculation from the command line: the result on `out` (with a response
// rate, the sample size and the number to invite, separated by a space),
// diagnostics and the fault's message on `err`. Returns the exit code.
int RunSingle(const std::array<std::string, 4>& texts, const calc::PlanningOptions& options, std::FILE* out,
              std::FILE* err);

}  // namespace cli
