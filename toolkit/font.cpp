// SPDX-License-Identifier: MIT
#include "toolkit/font.h"

#include <QPalette>
#include <QWidget>

#include <array>
#include <utility>

namespace toolkit {

namespace {

// A font name mapped to the face put in its place and the style hint for fallback.
struct Substitute {
  std::string_view name;
  const char* face;
  QFont::StyleHint hint;
};

// Only these two names are replaced; any other name is used as the face unchanged.
constexpr std::array<Substitute, 2> kSubstitutes{{
    {"System", "Cantarell", QFont::SansSerif},
    {"Courier New", "Liberation Mono", QFont::TypeWriter},
}};

const Substitute* FindSubstitute(std::string_view name) {
  for (const Substitute& substitute : kSubstitutes)
    if (substitute.name == name) return &substitute;
  return nullptr;
}

}  // namespace

// Names match exactly, case included; an unmatched name is read as UTF-8.
QString SubstituteFace(std::string_view name) {
  if (const Substitute* substitute = FindSubstitute(name)) return QString::fromLatin1(substitute->face);
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// The style hint lets Qt fall back to a sans-serif or monospaced face when the substitute is not
// installed; the size is set in pixels, so the caller's pixel height, already scaled for density,
// is used exactly.
QFont ToQFont(const TFont& font, int pixelHeight) {
  QFont result(SubstituteFace(font.name));
  if (const Substitute* substitute = FindSubstitute(font.name)) result.setStyleHint(substitute->hint);
  result.setPixelSize(pixelHeight);
  result.setBold(font.bold);
  return result;
}

// Only black text changes the palette, and only its Active and Inactive groups, so disabled text
// keeps the theme's colour; any other colour leaves the palette as the theme has it.
void ApplyFont(QWidget& widget, const TFont& font, int pixelHeight) {
  widget.setFont(ToQFont(font, pixelHeight));
  if (font.color != TColor::Black) return;
  QPalette palette = widget.palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, Qt::black);
    palette.setColor(group, QPalette::Text, Qt::black);
    palette.setColor(group, QPalette::ButtonText, Qt::black);
  }
  widget.setPalette(palette);
}

}  // namespace toolkit
