// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

#include <initializer_list>
#include <string_view>

namespace toolkit {

// A small 4-bit picture, given row by row from the top as one hexadecimal digit (an index
// into the standard 16-colour palette) per pixel. Its transparent colour is that of its
// bottom-left pixel: where it stands, whatever lies beneath shows through.
class TGlyph {
 public:
  TGlyph() = default;
  TGlyph(std::initializer_list<std::string_view> rows);

  bool IsEmpty() const { return image_.isNull(); }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  // The picture with its transparent colour made transparent.
  const QImage& Image() const { return image_; }

 private:
  QImage image_;
};

}  // namespace toolkit
