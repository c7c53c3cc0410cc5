// SPDX-License-Identifier: MIT
// A screen whose window system scales by itself (device pixel ratio 1.5 at 96 pixels per
// inch in its own coordinates): the dialog keeps its design geometry there and is scaled
// once, by the window system, never by both.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "dialog/frm_sample_size.h"

namespace {

TEST(DialogOnAScalingScreen, KeepsTheDesignGeometryForTheWindowSystemToScaleOnce) {
  ASSERT_EQ(toolkit::TForm::ScreenDensity(), 96);
  TFrmSampleSize form;
  EXPECT_EQ(form.devicePixelRatioF(), 1.5);
  EXPECT_EQ(form.size(), QSize(408, 187));
  EXPECT_EQ(QFontInfo(form.font()).pixelSize(), 13);
  EXPECT_EQ(form.SpinDesignEffect->geometry(), QRect(276, 116, 20, 26));
  EXPECT_EQ(form.EditSampleSize->geometry(), QRect(188, 152, 110, 26));
  const QImage drawn = form.grab().toImage();
  EXPECT_EQ(drawn.size(), QSize(612, 281));  // 408 * 1.5 by 187 * 1.5, in device pixels
}

}  // namespace
