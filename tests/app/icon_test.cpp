// SPDX-License-Identifier: MIT
// The program icon: its two images as described, and its files as the packaging installs
// them.
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/icon/ico_file.h"
#include "app/icon/main_icon.h"
#include "app/icon/main_icon_pixels.h"
#include "toolkit/standard_palette.h"

#ifndef ICON_DIRECTORY
#error "ICON_DIRECTORY names the directory of the committed icon files"
#endif

namespace {

using main_icon::kLarge;
using main_icon::kSmall;

// Rows are indexed by y, then by x. There is no bounds check, so callers keep x and y within the
// image.
char At(std::span<const std::string_view> rows, int x, int y) {
  return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
}

TEST(MainIcon, UsesOnlyTransparentBlackWhiteAndRed) {
  for (const auto rows : {std::span<const std::string_view>(kSmall), std::span<const std::string_view>(kLarge)})
    for (const std::string_view row : rows) {
      // Each image must be square, with as many characters in each row as it has rows.
      ASSERT_EQ(row.size(), rows.size());
      EXPECT_EQ(row.find_first_not_of(".KWR"), std::string_view::npos) << row;
    }
}

TEST(MainIcon, LargeDiscSpansRowsAndColumns8To22WithABlackOutlineAndAWhiteRing) {
  // These are start values no pixel can reach, so the first black pixel sets all four bounds.
  int top = 32, bottom = -1, left = 32, right = -1;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (At(kLarge, x, y) == 'K') {
        top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x), right = std::max(right, x);
      }
  EXPECT_EQ(top, 8);
  EXPECT_EQ(bottom, 22);
  EXPECT_EQ(left, 8);
  EXPECT_EQ(right, 22);
  // From the red centre outwards in every direction: red, then white, then the black
  // outline, then the transparent surface.
  const std::array<std::array<int, 2>, 8> directions{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
  // The walk goes from the centre (15,15) until a transparent pixel or the edge. Runs of one
  // colour are collapsed, so R R W K K gives "RWK".
  for (const auto& [dx, dy] : directions) {
    std::string path;
    for (int x = 15, y = 15; x >= 0 && x < 32 && y >= 0 && y < 32 && At(kLarge, x, y) != '.'; x += dx, y += dy)
      if (path.empty() || path.back() != At(kLarge, x, y)) path.push_back(At(kLarge, x, y));
    EXPECT_EQ(path, "RWK") << dx << "," << dy;
  }
  // Every pixel of the disc that has the surface beside it (left, right, above or below) is
  // black.
  for (int y = 8; y <= 22; ++y)
    for (int x = 8; x <= 22; ++x) {
      const char pixel = At(kLarge, x, y);
      if (pixel != 'W' && pixel != 'R') continue;
      // The first four directions are the straight neighbours. A white or red pixel next to '.'
      // would mean a gap in the outline.
      for (std::size_t d = 0; d < 4; ++d)
        EXPECT_NE(At(kLarge, x + directions[d][0], y + directions[d][1]), '.') << x << "," << y;
    }
}

TEST(MainIcon, LargeRaysAreTwoRedPixelsStraightOnesTwoClearOfTheOutline) {
  // Straight rays along row and column 15, diagonal ones along the diagonals through the
  // centre: from the outline outwards, 2 transparent pixels, 2 red, then transparent.
  const std::array<std::array<int, 2>, 8> directions{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
  for (const auto& [dx, dy] : directions) {
    int x = 15, y = 15;
    while (At(kLarge, x, y) != 'K') x += dx, y += dy;
    std::string outwards;
    for (x += dx, y += dy; x >= 0 && x < 32 && y >= 0 && y < 32; x += dx, y += dy) outwards.push_back(At(kLarge, x, y));
    // The first four pixels past the outline must be two transparent and two red, with no red
    // after them.
    EXPECT_EQ(outwards.substr(0, 4), "..RR") << dx << "," << dy;
    EXPECT_EQ(outwards.find('R', 4), std::string::npos) << dx << "," << dy;
  }
  int red = 0;
  for (const std::string_view row : kLarge)
    for (int x = 0; x < 32; ++x)
      if (row[static_cast<std::size_t>(x)] == 'R' && (x < 8 || x > 22)) ++red;
  // Only pixels outside columns 8 to 22 are counted. This includes two for each side ray and two
  // for each diagonal. The vertical rays stay in column 15 and are not counted.
  EXPECT_EQ(red, 2 * 2 + 4 * 2);  // left and right rays, and the four diagonal ones
}

// The ICO file read back: directory, headers, palette, and the pixels through the mask.
struct IcoImage {
  int size;
  std::vector<std::string> rows;
};

// The value is little-endian: `width` bytes from `at`, the highest byte shifted in first. Bytes 28
// 00 00 00 (hex) give 40. bytes.at throws past the end.
std::uint32_t Get(const std::vector<std::uint8_t>& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
  return value;
}

std::vector<IcoImage> ReadIco(const std::vector<std::uint8_t>& bytes) {
  std::vector<IcoImage> images;
  // The icon directory holds a reserved 0, the type 1 and the image count, each in two bytes.
  EXPECT_EQ(Get(bytes, 0, 2), 0u);
  EXPECT_EQ(Get(bytes, 2, 2), 1u);
  const std::uint32_t count = Get(bytes, 4, 2);
  for (std::uint32_t i = 0; i < count; ++i) {
    // Entries of 16 bytes follow the 6-byte header. They hold width, height and colour count at
    // the start, bits per pixel at +6, and the image's offset at +12.
    const std::size_t entry = 6 + 16 * i;
    const int size = bytes.at(entry);
    EXPECT_EQ(bytes.at(entry + 1), size);
    EXPECT_EQ(bytes.at(entry + 2), 16);      // colours
    EXPECT_EQ(Get(bytes, entry + 6, 2), 4u);  // bits per pixel
    const std::size_t header = Get(bytes, entry + 12, 4);
    EXPECT_EQ(Get(bytes, header, 4), 40u);
    EXPECT_EQ(Get(bytes, header + 4, 4), static_cast<std::uint32_t>(size));
    // The bitmap height counts the colour rows and the mask rows together, so it is twice the
    // size.
    EXPECT_EQ(Get(bytes, header + 8, 4), static_cast<std::uint32_t>(2 * size));
    EXPECT_EQ(Get(bytes, header + 14, 2), 4u);
    const std::size_t palette = header + 40;
    // The palette is stored blue, green, red and a spare byte, 16 entries taking 64 bytes.
    for (std::size_t c = 0; c < 16; ++c) {
      const toolkit::TRgb& rgb = toolkit::kStandardPalette[c];
      EXPECT_EQ(bytes.at(palette + 4 * c), rgb.blue);
      EXPECT_EQ(bytes.at(palette + 4 * c + 1), rgb.green);
      EXPECT_EQ(bytes.at(palette + 4 * c + 2), rgb.red);
    }
    const std::size_t colours = palette + 64;
    // At 4 bits per pixel, a 32-pixel row takes 16 bytes and a 16-pixel row takes 8. Mask rows are
    // 1 bit per pixel padded to 4 bytes, so both sizes give 4.
    const std::size_t colourRow = static_cast<std::size_t>(size) / 2;
    const std::size_t maskRow = (static_cast<std::size_t>(size) + 31) / 32 * 4;
    const std::size_t mask = colours + colourRow * static_cast<std::size_t>(size);
    // Cells start as '?', which no expected row contains, so a pixel left unread fails the
    // comparison.
    IcoImage image{size, std::vector<std::string>(static_cast<std::size_t>(size), std::string(static_cast<std::size_t>(size), '?'))};
    for (int y = 0; y < size; ++y) {
      const std::size_t row = static_cast<std::size_t>(size - 1 - y);  // bottom-up
      for (int x = 0; x < size; ++x) {
        const std::uint8_t pair = bytes.at(colours + row * colourRow + static_cast<std::size_t>(x) / 2);
        // The first pixel of each pair is the high nibble.
        const int index = x % 2 == 0 ? pair >> 4 : pair & 0xF;
        const bool transparent = (bytes.at(mask + row * maskRow + static_cast<std::size_t>(x) / 8) >> (7 - x % 8)) & 1;
        char& pixel = image.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        // A mask bit of 1 means transparent, and it must carry index 0. '!' flags any other index.
        // Opaque indices 0, 15 and 9 map to K, W and R, and the rest to '?'.
        if (transparent) pixel = index == 0 ? '.' : '!';
        else pixel = index == 0 ? 'K' : index == 15 ? 'W' : index == 9 ? 'R' : '?';
      }
    }
    images.push_back(std::move(image));
  }
  return images;
}

std::vector<std::string> Rows(std::span<const std::string_view> rows) { return {rows.begin(), rows.end()}; }

TEST(IcoFile, HoldsBothImagesInSixteenColoursWithTheirMasks) {
  const std::array<std::span<const std::string_view>, 2> images{kLarge, kSmall};
  // This is a round trip: the encoder's bytes are decoded back to characters and compared with the
  // source rows.
  const std::vector<IcoImage> read = ReadIco(EncodeIcoFile(images));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].size, 32);
  EXPECT_EQ(read[0].rows, Rows(kLarge));
  EXPECT_EQ(read[1].size, 16);
  EXPECT_EQ(read[1].rows, Rows(kSmall));
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // A missing file reads as an empty vector, which fails the comparison instead of throwing.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(IconFiles, CommittedFilesAreWhatTheGeneratorWrites) {
  const std::array<std::span<const std::string_view>, 2> images{kLarge, kSmall};
  EXPECT_EQ(ReadFile(ICON_DIRECTORY "/samplesize.ico"), EncodeIcoFile(images));
  for (const auto& [file, rows] : {std::pair{"/samplesize-32.png", std::span<const std::string_view>(kLarge)},
                                   std::pair{"/samplesize-16.png", std::span<const std::string_view>(kSmall)}}) {
    // A file that cannot be read gives a null image, which the assertion stops before the pixel
    // comparison.
    const QImage committed = QImage(QString(ICON_DIRECTORY) + file).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(committed.isNull()) << file;
    EXPECT_EQ(committed, MainIconImage(rows)) << file;
  }
}

TEST(MainIconImage, IsTransparentWhereTheMaskIsAndBrightRedForTheRays) {
  const QImage small = MainIconImage(kSmall);
  // The transparent corner has alpha 0, rays are pure red, and the outline and ring are pure black
  // and white.
  EXPECT_EQ(qAlpha(small.pixel(0, 0)), 0);
  EXPECT_EQ(small.pixel(7, 1), qRgb(255, 0, 0));
  EXPECT_EQ(small.pixel(6, 4), qRgb(0, 0, 0));
  EXPECT_EQ(small.pixel(6, 5), qRgb(255, 255, 255));
  EXPECT_EQ(MainIconImage(kLarge).size(), QSize(32, 32));
}

}  // namespace
