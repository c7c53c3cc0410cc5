// SPDX-License-Identifier: MIT
// Writes the program icon at a larger size for the icon theme: the 32 x 32 image scaled up
// without smoothing, every output pixel taking the colour of the source pixel under its
// centre. Whole factors (64, 128, 256) turn each source pixel into a square block; 48
// alternates blocks of one and two pixels.
// Usage: scaled_icon_writer <size> <output.png>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "app/icon/main_icon.h"
#include "app/icon/main_icon_pixels.h"

namespace {

// The source coordinate under the centre of output pixel `at`.
int SourceCoordinate(int at, int size, int sourceSize) { return (2 * at + 1) * sourceSize / (2 * size); }

QImage ScaleUpNearest(const QImage& source, int size) {
  QImage scaled(size, size, QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      scaled.setPixel(x, y, source.pixel(SourceCoordinate(x, size, source.width()),
                                         SourceCoordinate(y, size, source.height())));
  return scaled;
}

}  // namespace

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < main_icon::kLargeSize) {
    std::fprintf(stderr, "usage: %s <size of at least %d> <output.png>\n", argv[0], main_icon::kLargeSize);
    return 2;
  }
  const QImage scaled = ScaleUpNearest(MainIconImage(main_icon::kLarge), size);
  if (!scaled.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
