// SPDX-License-Identifier: MIT
#include "toolkit/density_scaling.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

struct MulDivCase {
  int value, numerator, denominator, expected;
};

TEST(MulDivRound, RoundsHalvesAwayFromZero) {
  const MulDivCase cases[] = {
      {408, 19, 16, 485},  // 484.5
      {187, 19, 16, 222},  // 222.06
      {187, 24, 16, 281},  // 280.5
      {5, 3, 2, 8},        // 7.5
      {-5, 3, 2, -8},      // -7.5
      {-7, 1, 4, -2},      // -1.75
      {1, 1, 3, 0},        // 0.33
      {2, 1, 3, 1},        // 0.67
      {0, 19, 16, 0},
      {2'000'000'000, 3, 4, 1'500'000'000},  // the product 6e9 does not fit an int
  };
  for (const MulDivCase& c : cases)
    EXPECT_EQ(MulDivRound(c.value, c.numerator, c.denominator), c.expected)
        << c.value << " * " << c.numerator << " / " << c.denominator;
}

TEST(FormFontHeightAt, FollowsTheDensityFromThirteenPixelsAt96) {
  EXPECT_EQ(FormFontHeightAt(13, 96), 13);
  EXPECT_EQ(FormFontHeightAt(13, 120), 16);  // 16.25
  EXPECT_EQ(FormFontHeightAt(13, 144), 20);  // 19.5
  EXPECT_EQ(FormFontHeightAt(13, 72), 10);   // 9.75
}

struct BoundsCase {
  int measured;
  TBounds design, scaled;
};

TEST(TextHeightScaling, ScalesEdgesAndTakesSizesAsTheirDifferences) {
  const BoundsCase cases[] = {
      {16, {308, 48, 89, 33}, {308, 48, 89, 33}},
      // The width follows the edges (471 - 366), not 89 * 19 / 16 = 105.69.
      {19, {308, 48, 89, 33}, {366, 57, 105, 39}},
      {19, {276, 116, 20, 26}, {328, 138, 24, 31}},
      {24, {276, 116, 20, 26}, {414, 174, 30, 39}},
      {24, {188, 152, 110, 26}, {282, 228, 165, 39}},
      {15, {10, 48, 172, 16}, {9, 45, 162, 15}},
  };
  for (const BoundsCase& c : cases) {
    const TBounds scaled = TextHeightScaling(c.measured).Scale(c.design);
    EXPECT_EQ(scaled, c.scaled) << "measured " << c.measured << ", left " << c.design.left << ": got " << scaled.left
                                << "," << scaled.top << "," << scaled.width << "," << scaled.height;
  }
  EXPECT_TRUE(TextHeightScaling(16).IsIdentity());
  EXPECT_FALSE(TextHeightScaling(15).IsIdentity());
}

struct FontCase {
  int pixels, density, measured, expected;
};

TEST(TextHeightScaling, ScalesOwnFontsInWholePoints) {
  const FontCase cases[] = {
      {13, 120, 19, 15},  // 7.8 pt * 19/16 = 9.26 -> 9 pt = 15 px at 120
      {16, 120, 19, 18},  // 9.6 pt -> 11.4 -> 11 pt = 18.33 px
      {13, 144, 24, 20},  // 6.5 pt -> 9.75 -> 10 pt = 20 px at 144
      {16, 144, 24, 24},  // 8 pt -> 12 pt = 24 px
      {13, 96, 15, 12},   // 9.75 pt -> 9.14 -> 9 pt = 12 px
      {16, 96, 15, 15},   // 12 pt -> 11.25 -> 11 pt = 14.67 px
  };
  for (const FontCase& c : cases)
    EXPECT_EQ(TextHeightScaling(c.measured).ScaleFontPixels(c.pixels, c.density), c.expected)
        << c.pixels << " px at " << c.density << " dpi, text height " << c.measured;
}

}  // namespace
}  // namespace toolkit
