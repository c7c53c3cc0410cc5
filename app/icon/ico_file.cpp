// SPDX-License-Identifier: MIT
#include "app/icon/ico_file.h"

#include <stdexcept>

#include "app/icon/main_icon_pixels.h"
#include "toolkit/standard_palette.h"

namespace {

constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kPaletteSize = 16 * 4;
constexpr std::uint32_t kDirectorySize = 6;
constexpr std::uint32_t kEntrySize = 16;

// Writes the low 16 bits little-endian, low byte first; the casts drop everything above bit 15.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFFu);
  Put16(out, value >> 16);
}

// Rows of a bitmap are padded to whole 32-bit words.
std::uint32_t RowBytes(std::uint32_t width, std::uint32_t bitsPerPixel) {
  // Worked example: width 32 at 4 bits is (128 + 31) / 32 * 4 = 16 bytes, and width 16 at 1 bit is
  // (16 + 31) / 32 * 4 = 4 bytes.
  return (width * bitsPerPixel + 31) / 32 * 4;
}

std::uint32_t ImageBytes(std::uint32_t size) {
  // Header, palette, colour rows and mask rows: size 32 gives 40 + 64 + 32 * 16 + 32 * 4 = 744
  // bytes, and size 16 gives 40 + 64 + 16 * 8 + 16 * 4 = 296.
  return kInfoHeaderSize + kPaletteSize + size * RowBytes(size, 4) + size * RowBytes(size, 1);
}

void PutImage(std::vector<std::uint8_t>& out, std::span<const std::string_view> rows) {
  const auto size = static_cast<std::uint32_t>(rows.size());
  Put32(out, kInfoHeaderSize);
  Put32(out, size);
  Put32(out, size * 2);  // colour bitmap and mask, one above the other
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, 0);
  // The image-size field is the colour and mask bytes only, the same sum ImageBytes adds after the
  // header and palette.
  Put32(out, size * RowBytes(size, 4) + size * RowBytes(size, 1));
  // Resolution and colour-count fields, all left zero.
  for (int i = 0; i < 4; ++i) Put32(out, 0);
  for (const toolkit::TRgb& rgb : toolkit::kStandardPalette) {
    out.insert(out.end(), {rgb.blue, rgb.green, rgb.red, 0});
  }
  // Bitmaps run from the bottom row up.
  for (std::uint32_t y = size; y-- > 0;) {
    std::vector<std::uint8_t> row(RowBytes(size, 4), 0);
    for (std::uint32_t x = 0; x < size; ++x) {
      // Reads rows[y][x] for every x below the row count, so each row must be at least as long as
      // there are rows.
      const auto index = static_cast<std::uint8_t>(main_icon::PaletteIndexOf(rows[y][x]));
      // Two pixels share a byte, the even column in the high nibble: index 9 at column 0 gives
      // 0x90, then index 15 at column 1 makes it 0x9F.
      row[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  for (std::uint32_t y = size; y-- > 0;) {
    std::vector<std::uint8_t> row(RowBytes(size, 1), 0);
    for (std::uint32_t x = 0; x < size; ++x)
      if (main_icon::IsTransparent(rows[y][x])) row[x / 8] |= static_cast<std::uint8_t>(0x80u >> (x % 8));
    out.insert(out.end(), row.begin(), row.end());
  }
}

}  // namespace

std::vector<std::uint8_t> EncodeIcoFile(std::span<const std::span<const std::string_view>> images) {
  std::vector<std::uint8_t> out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(images.size()));
  // Image data follows the directory and every entry: two images start at 6 + 2 * 16 = 38, and the
  // second starts at 38 plus the first image's ImageBytes.
  std::uint32_t offset = kDirectorySize + kEntrySize * static_cast<std::uint32_t>(images.size());
  for (const auto& rows : images) {
    const auto size = static_cast<std::uint32_t>(rows.size());
    // The width and height fields are one byte each, so sizes above 255 cannot be stored; images
    // are square, with the row count as both width and height.
    if (size == 0 || size > 255) throw std::invalid_argument("icon image size out of range");
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(static_cast<std::uint8_t>(size));
    // 16 colours, a reserved zero byte, then one plane and 4 bits per pixel.
    out.push_back(16);
    out.push_back(0);
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, ImageBytes(size));
    Put32(out, offset);
    offset += ImageBytes(size);
  }
  // Image data is written in the same order as the directory entries, so the running offsets point
  // at the right images.
  for (const auto& rows : images) PutImage(out, rows);
  return out;
}
