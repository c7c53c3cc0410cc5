// SPDX-License-Identifier: MIT
#include "calc/design_effect_cell.h"

#include "numeric/format_fixed.h"

namespace calc {

// Widens the stored six-byte value to extended precision, then formats it with at most four
// decimals.
std::string DesignEffectCell(numeric::SixByteReal designEffect) {
  return numeric::FormatFixedTrimmed(numeric::ToExtended(designEffect), 4);
}

}  // namespace calc
