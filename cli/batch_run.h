// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>

#include "calc/calculation_description.h"
#include "calc/planning_options.h"

namespace cli {

// Computes every row of a CSV file ("-": standard input) and writes them, with
// their sample_size and fault, to `out`; warnings and reports go to `err`. `jobs`
// threads compute (0: one per processor core); `planning` holds the options for
// rows without planning fields of their own. Returns the exit code.
int RunBatch(const std::string& path, unsigned jobs, const calc::CalculationDescription& calculation,
             const calc::PlanningOptions& planning, std::FILE* out,
             std::FILE* err);

}  // namespace cli
