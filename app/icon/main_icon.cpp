// SPDX-License-Identifier: MIT
#include "app/icon/main_icon.h"

#include "app/icon/main_icon_pixels.h"
#include "toolkit/standard_palette.h"

// Width and height are both the row count. Each pixel takes its colour from the standard palette
// through PaletteIndexOf, and '.' pixels are made fully transparent, so every row must be at least
// as long as the number of rows.
QImage MainIconImage(std::span<const std::string_view> rows) {
  const int size = static_cast<int>(rows.size());
  QImage image(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const char pixel = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      const toolkit::TRgb& rgb = toolkit::kStandardPalette[static_cast<std::size_t>(main_icon::PaletteIndexOf(pixel))];
      image.setPixel(x, y, main_icon::IsTransparent(pixel) ? qRgba(0, 0, 0, 0) : qRgb(rgb.red, rgb.green, rgb.blue));
    }
  }
  return image;
}

QIcon MainIcon() {
  QIcon icon;
  // The 32-pixel image goes in first and the 16-pixel one second, the same order the icon writer
  // uses.
  icon.addPixmap(QPixmap::fromImage(MainIconImage(main_icon::kLarge)));
  icon.addPixmap(QPixmap::fromImage(MainIconImage(main_icon::kSmall)));
  return icon;
}
