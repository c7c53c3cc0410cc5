// SPDX-License-Identifier: MIT
// The dialog built on a screen of another density (EXPECTED_DENSITY, given by the test's
// screen): every font follows the density, keeping its point size, and the text height the
// form font then has scales every control and the client area once, by measured height / 16.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QWidget>

#include "dialog/frm_sample_size.h"

#ifndef EXPECTED_DENSITY
#error "EXPECTED_DENSITY names the density of the test's screen"
#endif

namespace {

using toolkit::TControl;

struct Expected {
  int formFontPixels;
  int formTextHeight;
  int labelFontPixels;
  int editFontPixels;
  int editHeight;     // the edit font's text height + 8
  int labelsRight;    // 182 scaled
  QSize clientSize;
  // Edit boxes, buttons and the spin control: left, top, width and the height of the
  // scaled edges (edit boxes then take their own height).
  QRect popSize, prevalence, maxError, calculate, quit, spin, designEffect, sampleSize;
  int labelTops[5];
};

// Worked out by hand from the rule (edges scaled, halves away from zero).
const Expected kAt120{16,  19, 16, 20, 31, 216, {485, 222},
                      {223, 10, 131, 30}, {223, 52, 131, 31}, {223, 95, 131, 31}, {366, 10, 105, 39},
                      {366, 57, 105, 39}, {328, 138, 24, 31}, {223, 138, 107, 31}, {223, 181, 131, 30},
                      {14, 57, 100, 143, 185}};
const Expected kAt144{20,  24, 20, 24, 35, 273, {612, 281},
                      {282, 12, 165, 39}, {282, 66, 165, 39}, {282, 120, 165, 39}, {462, 12, 134, 50},
                      {462, 72, 134, 50}, {414, 174, 30, 39}, {282, 174, 135, 39}, {282, 228, 165, 39},
                      {18, 72, 126, 180, 234}};

const Expected& ForDensity() { return EXPECTED_DENSITY == 120 ? kAt120 : kAt144; }

class DialogScaling : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(toolkit::TForm::ScreenDensity(), EXPECTED_DENSITY); }
  TFrmSampleSize form;
  const Expected& expected = ForDensity();
};

// One suite name per density, so that the tests of both programs have names of their own.
#define SUITE_AT(density) DialogScalingAt##density
#define SUITE(density) SUITE_AT(density)
class SUITE(EXPECTED_DENSITY) : public DialogScaling {};

TEST_F(SUITE(EXPECTED_DENSITY), FormFontFollowsTheDensityAndItsTextHeightGivesTheRatio) {
  EXPECT_EQ(QFontInfo(form.font()).pixelSize(), expected.formFontPixels);
  EXPECT_EQ(QFontMetrics(form.font()).height(), expected.formTextHeight);
  EXPECT_EQ(form.size(), expected.clientSize);
  EXPECT_EQ(form.minimumSize(), expected.clientSize);
  EXPECT_EQ(form.maximumSize(), expected.clientSize);
}

TEST_F(SUITE(EXPECTED_DENSITY), OwnFontsKeepTheirPointSize) {
  EXPECT_EQ(QFontInfo(form.LblPopulationSize->font()).pixelSize(), expected.labelFontPixels);
  EXPECT_TRUE(QFontInfo(form.LblPopulationSize->font()).bold());
  for (const toolkit::TEdit* edit : {form.EditPopulationSize, form.EditEstimatedPrevalence, form.EditMaximumError,
                                     form.EditDesignEffect, form.EditSampleSize}) {
    EXPECT_EQ(QFontInfo(edit->font()).pixelSize(), expected.editFontPixels);
    EXPECT_EQ(edit->height(), expected.editHeight);
  }
  // Labels without a font of their own keep the form font, which is not scaled again.
  EXPECT_EQ(form.LblSampleSize->font(), form.font());
}

TEST_F(SUITE(EXPECTED_DENSITY), AllFiveLabelsHaveOneSize) {
  // The bold label's font is designed at the form font's height: on any screen the five
  // labels are as high as one another, the bold one differing only in weight.
  const int formPixels = QFontInfo(form.font()).pixelSize();
  const int formHeight = QFontMetrics(form.font()).height();
  for (const toolkit::TLabel* label : {form.LblPopulationSize, form.LblEstimatedPrevalence, form.LblMaximumError,
                                       form.LblDesignEffect, form.LblSampleSize}) {
    EXPECT_EQ(QFontInfo(label->font()).pixelSize(), formPixels) << label->text().toStdString();
    EXPECT_EQ(label->height(), formHeight) << label->text().toStdString();
  }
}

TEST_F(SUITE(EXPECTED_DENSITY), ControlsStandAtTheirScaledEdges) {
  const auto boxAt = [&](const QRect& scaled) { return QRect(scaled.topLeft(), QSize(scaled.width(), expected.editHeight)); };
  EXPECT_EQ(form.EditPopulationSize->geometry(), boxAt(expected.popSize));
  EXPECT_EQ(form.EditEstimatedPrevalence->geometry(), boxAt(expected.prevalence));
  EXPECT_EQ(form.EditMaximumError->geometry(), boxAt(expected.maxError));
  EXPECT_EQ(form.EditDesignEffect->geometry(), boxAt(expected.designEffect));
  EXPECT_EQ(form.EditSampleSize->geometry(), boxAt(expected.sampleSize));
  EXPECT_EQ(form.BtnCalculate->geometry(), expected.calculate);
  EXPECT_EQ(form.BtnQuit->geometry(), expected.quit);
  EXPECT_EQ(form.SpinDesignEffect->geometry(), expected.spin);
  const toolkit::TLabel* labels[] = {form.LblPopulationSize, form.LblEstimatedPrevalence, form.LblMaximumError,
                                     form.LblDesignEffect, form.LblSampleSize};
  for (int i = 0; i < 5; ++i) {
    const QRect geometry = labels[i]->geometry();
    EXPECT_EQ(geometry.x() + geometry.width(), expected.labelsRight) << i;
    EXPECT_EQ(geometry.y(), expected.labelTops[i]) << i;
    EXPECT_EQ(geometry.height(), QFontMetrics(labels[i]->font()).height()) << i;
  }
}

TEST_F(SUITE(EXPECTED_DENSITY), WindowSystemDoesNotScaleTheDialogASecondTime) {
  EXPECT_EQ(form.devicePixelRatioF(), 1.0);
}

}  // namespace
