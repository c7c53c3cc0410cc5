// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "calc/calculation_description.h"
#include "calc/planning_options.h"

namespace cli {

// The calculation at each of the seven confidence levels, lowest first: an aligned text
// table, or CSV with the header confidence and the added columns. The level in
// `options` is not used. Returns the exit code: a fault in any row 2, "ERROR" 1, else 0.
int RunTable(const calc::CalculationDescription& calculation, const std::array<std::string, 4>& texts,
             const calc::PlanningOptions& options, bool csv, std::FILE* out, std::FILE* err);

}  // namespace cli
