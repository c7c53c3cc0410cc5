// SPDX-License-Identifier: MIT
#include "numeric/confidence_levels.h"

namespace numeric {

const ConfidenceLevel* FindConfidenceLevel(std::string_view percent) {
  for (const ConfidenceLevel& level : kConfidenceLevels) {
    // Whole texts are compared, so "99.90" or " 95" finds nothing.
    if (level.percent == percent) return &level;
  }
  return nullptr;
}

// Index 2 is 95 in the lowest-first order.
const ConfidenceLevel& DefaultConfidenceLevel() { return kConfidenceLevels[2]; }

}  // namespace numeric
