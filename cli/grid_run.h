// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/calculation_description.h"
#include "calc/planning_options.h"
#include "grid_axis.h"

namespace cli {

// One axis of a grid: its column, its values, and for an option axis (icc,
// cluster_size) the reader that puts a value into the options.
struct GridInput {
  std::string column;
  GridAxis axis;
  std::string (*read)(std::string_view text, calc::PlanningOptions& options) = nullptr;
};

// What --grid is given: the four inputs of the calculation (population, prevalence,
// max_error or sample_size, design_effect unless --icc), the icc and cluster_size axes
// with --icc, and the confidence levels.
struct GridSpecification {
  const calc::CalculationDescription* calculation = &calc::kSampleSizeCalculation;
  std::vector<GridInput> inputs;  // the first four positions are the calculation's inputs
  bool designEffectAxis = true;   // absent with --icc
  std::vector<const numeric::ConfidenceLevel*> levels;
  calc::PlanningOptions options;  // the single-valued ones; the level comes from `levels`
  calc::ColumnSet columns;        // added after the axes and the confidence
};

inline constexpr std::uint64_t kLargestUnforcedGrid = 10000000;

// The number of rows, saturating at UINT64_MAX.
std::uint64_t GridRowCount(const GridSpecification& grid);

// Writes every combination as CSV, the first axis slowest and the confidence level
// fastest: the axes, confidence, then the calculation's added columns. Rows are
// computed and written a block at a time, so memory stays the same whatever the
// number of rows. Returns the exit code.
int RunGrid(const GridSpecification& grid, std::FILE* out, std::FILE* err);

}  // namespace cli
