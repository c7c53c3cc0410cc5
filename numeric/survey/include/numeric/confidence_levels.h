// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "numeric/extended.h"

namespace numeric {

// A two-sided confidence level of the planning calculation, with the normal deviate
// z for it, written with at most four decimals, and the confidence factor z² that
// takes the place of 1.96² in the formula. The coverage-survey rule takes the deviate
// to ten decimals instead, the quantile.
struct ConfidenceLevel {
  std::string_view percent;   // "80", "90", "95", "97", "99", "99.9", "99.99"
  std::string_view z;         // "1.2816" ... "3.8906"
  Extended zSquared;          // the extended value nearest to the exact square of z
  std::string_view quantile;  // "1.2815515655" ... "3.8905918864"
  Extended quantileZ;         // the extended value nearest to the quantile as written
  Extended quantileZSquared;  // the extended value nearest to its exact square
};

// The seven levels, lowest first; 95 % holds the calculation's own factor.
extern const std::array<ConfidenceLevel, 7> kConfidenceLevels;

// The level written exactly as in `percent` ("99.9"), or null for any other text.
const ConfidenceLevel* FindConfidenceLevel(std::string_view percent);

// The 95 % level, the planning calculation's default.
const ConfidenceLevel& DefaultConfidenceLevel();

}  // namespace numeric
