// SPDX-License-Identifier: MIT
#include "toolkit/glyph.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace toolkit {
namespace {

// Rows run top to bottom, so the bottom-left pixel is the first character of the last row. Every
// pixel of that colour gets alpha 0; the others stay opaque.
TEST(TGlyph, MakesTheBottomLeftPixelsColourTransparent) {
  const TGlyph olive{"393", "303", "333"};  // olive at the bottom left
  ASSERT_EQ(olive.Width(), 3);
  ASSERT_EQ(olive.Height(), 3);
  EXPECT_EQ(qAlpha(olive.Image().pixel(0, 0)), 0);
  EXPECT_EQ(olive.Image().pixel(1, 0), qRgb(255, 0, 0));
  EXPECT_EQ(olive.Image().pixel(1, 1), qRgb(0, 0, 0));
  EXPECT_EQ(qAlpha(olive.Image().pixel(2, 2)), 0);

  const TGlyph black{"333", "303", "033"};  // black at the bottom left: black is see-through
  EXPECT_EQ(qAlpha(black.Image().pixel(1, 1)), 0);
  EXPECT_EQ(black.Image().pixel(0, 0), qRgb(128, 128, 0));
  // A one-pixel glyph is its own bottom-left pixel, so its only pixel is transparent.
  EXPECT_EQ(TGlyph{"F"}.Image().pixel(0, 0), qRgba(0, 0, 0, 0));
}

TEST(TGlyph, RefusesRowsThatAreNotAPicture) {
  // Rows of unequal length and a character the glyph does not accept both throw; a glyph with no
  // rows is empty instead of an error.
  EXPECT_THROW((TGlyph{"333", "33"}), std::invalid_argument);
  EXPECT_THROW((TGlyph{"3G3"}), std::invalid_argument);
  EXPECT_TRUE(TGlyph{}.IsEmpty());
}

}  // namespace
}  // namespace toolkit
