// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "calc/calculation_description.h"
#include "calc/planning_options.h"

namespace cli {

// One calculation from the command line: its added columns but the fault on one line
// of `out` ("1880", "1880 2350", "1.38 340 17 340"), or with `csv` a header and one
// row; diagnostics and the fault's message on `err`. Returns the exit code.
int RunSingle(const calc::CalculationDescription& calculation, const std::array<std::string, 4>& texts,
              const calc::PlanningOptions& options, bool csv, std::FILE* out, std::FILE* err);

}  // namespace cli
