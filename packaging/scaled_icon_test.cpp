// SPDX-License-Identifier: MIT
// The program icon at the larger theme sizes, as the build writes it for installing: the
// 32 x 32 image scaled up without smoothing.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <set>

#include "app/icon/main_icon.h"
#include "app/icon/main_icon_pixels.h"

#ifndef SCALED_ICON_DIRECTORY
#error "SCALED_ICON_DIRECTORY names the directory the build writes the scaled icons into"
#endif

namespace {

constexpr int kSource = main_icon::kLargeSize;

class ScaledIcon : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    const int size = GetParam();
    const QString path = QStringLiteral(SCALED_ICON_DIRECTORY "/%1x%1/samplesize.png").arg(size);
    ASSERT_TRUE(scaled_.load(path)) << path.toStdString();
    ASSERT_EQ(scaled_.width(), size);
    ASSERT_EQ(scaled_.height(), size);
    scaled_ = scaled_.convertToFormat(QImage::Format_ARGB32);
  }

  const QImage source_ = MainIconImage(main_icon::kLarge);
  QImage scaled_;
};

// Under the centre of every source pixel's area lies that pixel's colour, transparency
// included: no pixel of the picture is lost or moved.
TEST_P(ScaledIcon, ShowsEverySourcePixelAtItsPlace) {
  const int size = GetParam();
  for (int y = 0; y < kSource; ++y)
    for (int x = 0; x < kSource; ++x) {
      const int column = (2 * x + 1) * size / (2 * kSource);
      const int row = (2 * y + 1) * size / (2 * kSource);
      ASSERT_EQ(scaled_.pixel(column, row), source_.pixel(x, y)) << x << "," << y;
    }
}

// Without smoothing every pixel has one of the picture's own colours, exactly: transparent,
// black, white or bright red; no blend of two.
TEST_P(ScaledIcon, HasOnlyThePicturesOwnColours) {
  std::set<QRgb> colours;
  for (int y = 0; y < kSource; ++y)
    for (int x = 0; x < kSource; ++x) colours.insert(source_.pixel(x, y));
  ASSERT_EQ(colours.size(), 4u);
  for (int y = 0; y < scaled_.height(); ++y)
    for (int x = 0; x < scaled_.width(); ++x)
      ASSERT_TRUE(colours.contains(scaled_.pixel(x, y))) << x << "," << y << ": " << std::hex << scaled_.pixel(x, y);
}

// A whole factor turns every source pixel into a square block of its colour.
class WholeFactorIcon : public ScaledIcon {};

TEST_P(WholeFactorIcon, TurnsEverySourcePixelIntoASquareBlock) {
  const int factor = GetParam() / kSource;
  for (int y = 0; y < scaled_.height(); ++y)
    for (int x = 0; x < scaled_.width(); ++x)
      ASSERT_EQ(scaled_.pixel(x, y), source_.pixel(x / factor, y / factor)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(ThemeSizes, ScaledIcon, testing::Values(48, 64, 128, 256));
INSTANTIATE_TEST_SUITE_P(ThemeSizes, WholeFactorIcon, testing::Values(64, 128, 256));

}  // namespace
