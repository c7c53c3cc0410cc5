// SPDX-License-Identifier: MIT
// Writes the program icon's files for packaging into the directory given as the only
// argument: samplesize.ico (both images, 4 bits per pixel with masks) and the two images
// as samplesize-32.png and samplesize-16.png.
#include <QDir>
#include <QGuiApplication>

#include <array>
#include <cstdio>
#include <fstream>
#include <span>
#include <string_view>

#include "app/icon/ico_file.h"
#include "app/icon/main_icon.h"
#include "app/icon/main_icon_pixels.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
    return 2;
  }
  const QDir directory(QString::fromLocal8Bit(argv[1]));
  const std::array<std::span<const std::string_view>, 2> images{main_icon::kLarge, main_icon::kSmall};
  const std::vector<std::uint8_t> ico = EncodeIcoFile(images);
  std::ofstream file(directory.filePath(QStringLiteral("samplesize.ico")).toStdString(), std::ios::binary);
  file.write(reinterpret_cast<const char*>(ico.data()), static_cast<std::streamsize>(ico.size()));
  const bool written = file.good() &&
                       MainIconImage(main_icon::kLarge).save(directory.filePath(QStringLiteral("samplesize-32.png"))) &&
                       MainIconImage(main_icon::kSmall).save(directory.filePath(QStringLiteral("samplesize-16.png")));
  if (!written) std::fprintf(stderr, "cannot write the icon files into %s\n", argv[1]);
  return written ? 0 : 1;
}
