// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "calc/calculation_description.h"
#include "calc/planning_options.h"
#include "planning_arguments.h"

namespace cli {

// How a single run writes its outcome: its added columns but the fault on one line
// ("1880", "1880 2350", "1.38 340 17 340"), a CSV header and row (--csv), or the
// methods paragraph (--methods).
enum class SingleRunForm { kLine, kCsv, kMethods };

SingleRunForm SingleRunFormOf(const PlanningArguments& planning);

// One calculation from the command line, written to `out` in `form`; diagnostics and
// the fault's message on `err`. Returns the exit code.
int RunSingle(const calc::CalculationDescription& calculation, const std::array<std::string, 4>& texts,
              const calc::PlanningOptions& options, SingleRunForm form, std::FILE* out, std::FILE* err);

}  // namespace cli
