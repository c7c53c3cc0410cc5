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

TEST(FontHeightAt, KeepsThePointSizeSoThePixelsFollowTheDensity) {
  EXPECT_EQ(FontHeightAt(13, 96), 13);
  EXPECT_EQ(FontHeightAt(13, 120), 16);  // 16.25
  EXPECT_EQ(FontHeightAt(13, 144), 20);  // 19.5
  EXPECT_EQ(FontHeightAt(13, 72), 10);   // 9.75
  EXPECT_EQ(FontHeightAt(16, 120), 20);
  EXPECT_EQ(FontHeightAt(16, 144), 24);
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

// An own font keeps its design point size whatever the text height measured: the bold
// label's 13 pixels come out as the form font's do, never a pixel apart from it.
TEST(TextHeightScaling, OwnFontsKeepTheirPointSizeLikeTheFormFont) {
  const FontCase cases[] = {
      {13, 120, 19, 16},  // 9.75 pt = 16.25 px at 120, as the form font
      {16, 120, 19, 20},  // 12 pt = 20 px
      {13, 144, 24, 20},  // 19.5 px
      {16, 144, 24, 24},
      {13, 96, 15, 13},   // a smaller text height scales the layout, not the fonts
      {16, 96, 17, 16},
  };
  for (const FontCase& c : cases)
    EXPECT_EQ(TextHeightScaling(c.measured).ScaleFontPixels(c.pixels, c.density), c.expected)
        << c.pixels << " px at " << c.density << " dpi, text height " << c.measured;
}

}  // namespace
}  // namespace toolkit
