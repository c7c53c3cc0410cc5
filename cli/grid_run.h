// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "grid_axis.h"
#include "calc/planning_options.h"

namespace cli {

// What --grid is given: one axis for each of population, prevalence, max_error and
// design_effect, and the confidence levels.
struct GridSpecification {
  std::array<GridAxis, 4> inputs;
  std::vector<const numeric::ConfidenceLevel*> levels;
  calc::PlanningOptions options;  // rounding and response rate; the level comes from `levels`
};

inline constexpr std::uint64_t kLargestUnforcedGrid = 10000000;

// The number of rows, saturating at UINT64_MAX.
std::uint64_t GridRowCount(const GridSpecification& grid);

// Writes every combination as CSV, the first axis slowest and the confidence level
// fastest: population,prevalence,max_error,design_effect,confidence,sample_size,
// [invite,]fault. Rows are computed and written a block at a time, so memory stays
// the same whatever the number of rows. Returns the exit code.
int RunGrid(const GridSpecification& grid, std::FILE* out, std::FILE* err);

}  // namespace cli
