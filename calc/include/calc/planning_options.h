// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numeric/confidence_levels.h"
#include "numeric/whole_number_rounding.h"

namespace calc {

// The planning choices of one calculation: confidence level, rounding and, when
// given, the expected response rate in hundredths of a percent.
struct PlanningOptions {
  const numeric::ConfidenceLevel* level = &numeric::DefaultConfidenceLevel();
  numeric::WholeNumberRounding rounding = numeric::WholeNumberRounding::kNearest;
  std::optional<std::int32_t> responseRate;
};

// Each reads one value into `options` and gives an empty text, or leaves `options`
// as it was and says why the value cannot be used:
//   confidence 96 is not one of 80, 90, 95, 97, 99, 99.9, 99.99
//   round down is not one of nearest, up
//   response rate 80.125 has more than two decimals
std::string ReadConfidence(std::string_view text, PlanningOptions& options);
std::string ReadRounding(std::string_view text, PlanningOptions& options);
std::string ReadResponseRate(std::string_view text, PlanningOptions& options);

// "80, 90, 95, 97, 99, 99.9, 99.99"
std::string ConfidenceLevelList();

}  // namespace calc
