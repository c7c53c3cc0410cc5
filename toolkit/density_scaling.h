// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/bounds.h"

namespace toolkit {

// The dialog is designed for 96 pixels per inch and a form-font text height of 16.
inline constexpr int kDesignDensity = 96;
inline constexpr int kDesignTextHeight = 16;

// value * numerator / denominator, rounded to the nearest integer, halves away from zero.
int MulDivRound(int value, int numerator, int denominator);

// The character height of a font designed as `designHeight` pixels at the design density,
// on a screen of `density` pixels per inch: the font keeps its point size (13 pixels are
// 9.75 points), so its pixels follow the density.
int FontHeightAt(int designHeight, int density);

// Scaling by measured text height / 16, applied once while a form is built.
class TextHeightScaling {
 public:
  explicit TextHeightScaling(int measuredTextHeight) : measured_(measuredTextHeight) {}

  bool IsIdentity() const { return measured_ == kDesignTextHeight; }
  int Scale(int value) const { return MulDivRound(value, measured_, kDesignTextHeight); }

  // Edges are scaled, and width and height follow as their differences.
  TBounds Scale(const TBounds& bounds) const;

  // A control's own font, designed as `pixelHeight` pixels, on the scaled form. Its point
  // size is the design's, kept on every screen as the form font's is (FontHeightAt), so
  // that the bold label always matches the other labels and each own font stands to the
  // form font as it was designed; the ratio scales positions and sizes, which are what
  // the form font's text height measures.
  int ScaleFontPixels(int pixelHeight, int density) const;

 private:
  int measured_;
};

}  // namespace toolkit
