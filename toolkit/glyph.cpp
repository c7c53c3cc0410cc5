// SPDX-License-Identifier: MIT
#include "toolkit/glyph.h"

#include <QColor>

#include <stdexcept>
#include <vector>

#include "toolkit/standard_palette.h"

namespace toolkit {

namespace {

// One hexadecimal digit, either case, gives a palette index from 0 to 15.
int PaletteIndex(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  throw std::invalid_argument("glyph pixel is not a hexadecimal digit");
}

}  // namespace

// Rows run top to bottom, one digit per pixel; an empty list or an empty first row leaves the
// image null. The digit at the bottom-left pixel marks transparency everywhere: with rows "0F" and
// "F0" that digit is F, so every F pixel is transparent and the 0 pixels take palette entry 0.
TGlyph::TGlyph(std::initializer_list<std::string_view> rows) {
  const std::vector<std::string_view> lines(rows);
  if (lines.empty() || lines.front().empty()) return;
  const int width = static_cast<int>(lines.front().size());
  const int height = static_cast<int>(lines.size());
  const int transparent = PaletteIndex(lines.back().front());
  image_ = QImage(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    const std::string_view line = lines[static_cast<std::size_t>(y)];
    // A row of another length throws, leaving the image partly filled.
    if (static_cast<int>(line.size()) != width) throw std::invalid_argument("glyph rows differ in length");
    for (int x = 0; x < width; ++x) {
      const int index = PaletteIndex(line[static_cast<std::size_t>(x)]);
      const TRgb& rgb = kStandardPalette[static_cast<std::size_t>(index)];
      image_.setPixel(x, y, index == transparent ? qRgba(0, 0, 0, 0) : qRgb(rgb.red, rgb.green, rgb.blue));
    }
  }
}

}  // namespace toolkit
