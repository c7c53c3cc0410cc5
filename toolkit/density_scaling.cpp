// SPDX-License-Identifier: MIT
#include "toolkit/density_scaling.h"

#include <cstdint>

namespace toolkit {

// The product is taken in 64 bits so it cannot overflow; rounding works on its magnitude, as
// (2|p|+d)/(2d). For 13*120/96: product 1560, 3216/192 = 16; for -3*1/2: 8/4 = 2, giving -2.
int MulDivRound(int value, int numerator, int denominator) {
  const std::int64_t product = std::int64_t{value} * numerator;
  const std::int64_t magnitude = (2 * (product < 0 ? -product : product) + denominator) / (2 * std::int64_t{denominator});
  return static_cast<int>(product < 0 ? -magnitude : magnitude);
}

// At 96 pixels per inch the design height is returned as it is; at 120, a 13-pixel font becomes 16
// pixels.
int FontHeightAt(int designHeight, int density) {
  return density == kDesignDensity ? designHeight : MulDivRound(designHeight, density, kDesignDensity);
}

// Scaling edges rather than widths keeps two controls that share an edge sharing it after scaling.
TBounds TextHeightScaling::Scale(const TBounds& bounds) const {
  const int left = Scale(bounds.left);
  const int top = Scale(bounds.top);
  return {left, top, Scale(bounds.Right()) - left, Scale(bounds.Bottom()) - top};
}

// The measured text height plays no part here; only the screen density does.
int TextHeightScaling::ScaleFontPixels(int pixelHeight, int density) const { return FontHeightAt(pixelHeight, density); }

}  // namespace toolkit
