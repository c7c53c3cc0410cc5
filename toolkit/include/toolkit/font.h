// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

#include <string>
#include <string_view>

class QWidget;

namespace toolkit {

enum class TColor { WindowText, Black };

// A font as a form description gives it: face name, character height in pixels (the
// em height, without internal leading), bold or regular, and text colour.
struct TFont {
  std::string name;
  int height = 0;
  bool bold = false;
  TColor color = TColor::WindowText;
};

// The installed face that stands in for `name` where the named face is not on this system:
// "System" is Cantarell (a 13-pixel character height gives the text height 16 the layout
// rests on), "Courier New" is the metric-compatible Liberation Mono.
QString SubstituteFace(std::string_view name);

// The font at the given character height in pixels.
QFont ToQFont(const TFont& font, int pixelHeight);

// Gives `widget` the font and its colour (the disabled look keeps the style's colour).
void ApplyFont(QWidget& widget, const TFont& font, int pixelHeight);

}  // namespace toolkit
