// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/bounds.h"

namespace toolkit {

// The dialog is designed for 96 pixels per inch and a form-font text height of 16.
inline constexpr int kDesignDensity = 96;
inline constexpr int kDesignTextHeight = 16;

// value * numerator / denominator, rounded to the nearest integer, halves away from zero.
int MulDivRound(int value, int numerator, int denominator);

// The character height of a form font designed as `designHeight` pixels, on a screen of
// `density` pixels per inch.
int FormFontHeightAt(int designHeight, int density);

// Scaling by measured text height / 16, applied once while a form is built.
class TextHeightScaling {
 public:
  explicit TextHeightScaling(int measuredTextHeight) : measured_(measuredTextHeight) {}

  bool IsIdentity() const { return measured_ == kDesignTextHeight; }
  int Scale(int value) const { return MulDivRound(value, measured_, kDesignTextHeight); }

  // Edges are scaled, and width and height follow as their differences.
  TBounds Scale(const TBounds& bounds) const;

  // A control's own font, designed as `pixelHeight` pixels: its point size at `density` is
  // scaled and rounded to whole points, and the result is given back in pixels.
  int ScaleFontPixels(int pixelHeight, int density) const;

 private:
  int measured_;
};

}  // namespace toolkit
