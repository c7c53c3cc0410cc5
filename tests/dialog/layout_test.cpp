// SPDX-License-Identifier: MIT
// The dialog as built at the design density: window, thirteen controls, fonts, states,
// tab order and placement.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <memory>
#include <optional>
#include <vector>

#include "dialog/frm_sample_size.h"
#include "toolkit/placement.h"

namespace {

using toolkit::TBounds;
using toolkit::TControl;

// Selects the reference font for a row. Edit means the population box's font, Label means the
// population label's font, and Form means the form's own font.
enum class Font { Form, Label, Edit };

struct ControlRow {
  const char* name;
  TControl* (*control)(TFrmSampleSize&);
  TBounds bounds;  // labels: their right edge and top are kept, their size is their text's
  const char* text;
  Font font;
  Qt::Alignment alignment;
  // Labels have -1 here. The two read-only boxes have orders 6 and 7 but are neither tab stops nor
  // enabled.
  int tabOrder;
  bool tabStop;
  bool enabled;
};

// Stringizes the member name for SCOPED_TRACE. It also yields a capture-free lambda, which
// converts to the row's function pointer.
#define CONTROL(name) #name, [](TFrmSampleSize& form) -> TControl* { return form.name; }

// The rows are in creation order, which is checked below. Every label's left plus width is 182:
// 73+109, 10+172, 52+130, 88+94 and 92+90. Only the population label uses the bold Label font.
const ControlRow kControls[] = {
    {CONTROL(LblPopulationSize), {73, 12, 109, 16}, "Population size :", Font::Label, Qt::AlignRight, -1, false, true},
    {CONTROL(LblEstimatedPrevalence), {10, 48, 172, 16}, "Estimated prevalence (%) :", Font::Form, Qt::AlignRight, -1, false, true},
    {CONTROL(LblMaximumError), {52, 84, 130, 16}, "Maximum error (%) :", Font::Form, Qt::AlignRight, -1, false, true},
    {CONTROL(LblDesignEffect), {88, 120, 94, 16}, "Design Effect :", Font::Form, Qt::AlignRight, -1, false, true},
    {CONTROL(LblSampleSize), {92, 156, 90, 16}, "Sample Size :", Font::Form, Qt::AlignRight, -1, false, true},
    {CONTROL(EditPopulationSize), {188, 8, 110, 26}, "5000", Font::Edit, Qt::AlignLeft, 0, true, true},
    {CONTROL(EditEstimatedPrevalence), {188, 44, 110, 26}, "2", Font::Edit, Qt::AlignLeft, 1, true, true},
    {CONTROL(EditMaximumError), {188, 80, 110, 26}, "0.5", Font::Edit, Qt::AlignLeft, 2, true, true},
    {CONTROL(BtnCalculate), {308, 8, 89, 33}, "Calculate", Font::Form, Qt::AlignHCenter, 4, true, true},
    {CONTROL(BtnQuit), {308, 48, 89, 33}, "Quit", Font::Form, Qt::AlignHCenter, 5, true, true},
    {CONTROL(SpinDesignEffect), {276, 116, 20, 26}, "", Font::Form, {}, 3, true, true},
    {CONTROL(EditDesignEffect), {188, 116, 90, 26}, "1.0", Font::Edit, Qt::AlignLeft, 6, false, false},
    {CONTROL(EditSampleSize), {188, 152, 110, 26}, "", Font::Edit, Qt::AlignLeft, 7, false, false},
};

#undef CONTROL

// The spin control is none of these three types, so it yields an empty text, which matches its ""
// row.
QString TextOf(QWidget& widget) {
  if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(&widget)) return edit->text();
  if (auto* button = qobject_cast<QPushButton*>(&widget)) return button->text();
  return {};
}

// Masks off the vertical flags so only the horizontal alignment is compared. The spin control
// falls through to no alignment.
Qt::Alignment AlignmentOf(QWidget& widget) {
  if (auto* label = qobject_cast<QLabel*>(&widget)) return label->alignment() & Qt::AlignHorizontal_Mask;
  if (auto* edit = qobject_cast<QLineEdit*>(&widget)) return edit->alignment() & Qt::AlignHorizontal_Mask;
  if (qobject_cast<QPushButton*>(&widget) != nullptr) return Qt::AlignHCenter;  // push buttons centre their text
  return {};
}

class DialogLayout : public testing::Test {
 protected:
  void ShowDialog() {
    form.ShowCentred();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  TFrmSampleSize form;
};

// Equal minimum and maximum sizes are what make the window impossible to resize.
TEST_F(DialogLayout, WindowHasItsCaptionAndClientAreaAndCannotBeResized) {
  EXPECT_EQ(form.windowTitle(), "Sample Size Calculation for X-Sectional Surveys");
  EXPECT_EQ(form.size(), QSize(408, 187));
  EXPECT_EQ(form.minimumSize(), QSize(408, 187));
  EXPECT_EQ(form.maximumSize(), QSize(408, 187));
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
  EXPECT_TRUE(form.autoFillBackground());
}

// A 13-pixel text in a 16-pixel line height is what the 16-pixel label height in the table rests
// on. The boxes use their own 16-pixel font with an 18-pixel height.
TEST_F(DialogLayout, FontsAreTheSubstitutesWithTheTextHeightsTheLayoutRestsOn) {
  const QFontInfo formFont(form.font());
  EXPECT_EQ(formFont.family(), "Cantarell");
  EXPECT_EQ(formFont.pixelSize(), 13);
  EXPECT_FALSE(formFont.bold());
  EXPECT_EQ(QFontMetrics(form.font()).height(), 16);

  const QFontInfo labelFont(form.LblPopulationSize->font());
  EXPECT_EQ(labelFont.family(), "Cantarell");
  EXPECT_EQ(labelFont.pixelSize(), 13);
  EXPECT_TRUE(labelFont.bold());
  EXPECT_EQ(QFontMetrics(form.LblPopulationSize->font()).height(), 16);
  EXPECT_EQ(form.LblPopulationSize->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));

  const QFontInfo editFont(form.EditPopulationSize->font());
  EXPECT_EQ(editFont.family(), "Liberation Mono");
  EXPECT_EQ(editFont.pixelSize(), 16);
  EXPECT_TRUE(editFont.bold());
  EXPECT_EQ(QFontMetrics(form.EditPopulationSize->font()).height(), 18);
}

// A label's width follows its text, so for labels only the right edge, top and height come from
// the table. Every other control must match its rectangle exactly.
TEST_F(DialogLayout, EveryControlStandsWhereTheDescriptionPutsIt) {
  for (const ControlRow& row : kControls) {
    SCOPED_TRACE(row.name);
    TControl& control = *row.control(form);
    QWidget& widget = control.Widget();
    const QRect geometry = widget.geometry();
    if (qobject_cast<QLabel*>(&widget) != nullptr) {
      EXPECT_EQ(geometry.x() + geometry.width(), 182);  // all labels end 6 pixels left of the boxes
      EXPECT_EQ(geometry.y(), row.bounds.top);
      EXPECT_EQ(geometry.height(), 16);
      EXPECT_EQ(geometry.width(), QFontMetrics(widget.font()).horizontalAdvance(TextOf(widget)));
    } else {
      EXPECT_EQ(geometry, QRect(row.bounds.left, row.bounds.top, row.bounds.width, row.bounds.height));
    }
    EXPECT_EQ(TextOf(widget), row.text);
    EXPECT_EQ(AlignmentOf(widget), row.alignment);
    EXPECT_EQ(control.TabOrder(), row.tabOrder);
    EXPECT_EQ(control.TabStop(), row.tabStop);
    EXPECT_EQ(widget.isEnabled(), row.enabled);
    const QFont expected = row.font == Font::Edit    ? form.EditPopulationSize->font()
                           : row.font == Font::Label ? form.LblPopulationSize->font()
                                                     : form.font();
    EXPECT_EQ(widget.font(), expected);
  }
}

// Qt keeps children in insertion order, and later siblings are drawn on top and found first by
// childAt. The design-effect box covers x 188 to 277 (188 + 90 − 1). It is created after the spin
// control, which starts at 276, so the box owns columns 276 and 277 and the spin control starts
// showing at 278.
TEST_F(DialogLayout, ControlsAreCreatedInTheTableOrderSoTheBoxCoversTheSpinControlsLeftColumns) {
  std::vector<QWidget*> created;
  for (QObject* child : form.children())
    if (auto* widget = qobject_cast<QWidget*>(child)) created.push_back(widget);
  ASSERT_EQ(created.size(), std::size(kControls));
  for (std::size_t i = 0; i < created.size(); ++i) EXPECT_EQ(created[i], &kControls[i].control(form)->Widget()) << i;
  EXPECT_EQ(form.childAt(276, 130), form.EditDesignEffect);
  EXPECT_EQ(form.childAt(277, 130), form.EditDesignEffect);
  EXPECT_EQ(form.childAt(278, 130), form.SpinDesignEffect);
}

TEST_F(DialogLayout, IsShownCentredWithTheFocusAndSelectionInThePopulationBox) {
  ShowDialog();
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  ASSERT_EQ(screen, QSize(1280, 1024));  // the test's screen
  // The whole window is centred, frame included (the offscreen screen's frames are 2 wide).
  ASSERT_EQ(form.frameGeometry().size(), QSize(412, 191));
  EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(434, 416));
  EXPECT_EQ(QApplication::focusWidget(), form.EditPopulationSize);
  EXPECT_EQ(form.EditPopulationSize->selectedText(), "5000");
  EXPECT_EQ(form.EditSampleSize->Text(), "");
  EXPECT_EQ(form.EditDesignEffect->Text(), "1.0");
}

TEST(Placement, CentresByIntegerHalvesAndNeverStartsOffTheScreen) {
  // Worked cases: (1280 − 408) / 2 = 436, (1024 − 212) / 2 = 406, and (801 − 408) / 2 = 196.5,
  // which drops to 196. A window wider than the screen gives 0, not a negative origin.
  EXPECT_EQ(toolkit::CentredOrigin(1280, 408), 436);
  EXPECT_EQ(toolkit::CentredOrigin(1024, 187 + 25), 406);
  EXPECT_EQ(toolkit::CentredOrigin(801, 408), 196);  // 196.5 down
  EXPECT_EQ(toolkit::CentredOrigin(300, 408), 0);
}

TEST(Placement, WithTheFrameToldTheClientAreaGoesWhereTheCentredFramePutsIt) {
  const QRect screen(0, 0, 1280, 1024);
  // mutter's frame (left, top, right, bottom): the frame at 436,400, the client area 37 below.
  const toolkit::CentredPlacement mutter = toolkit::PlaceCentred(screen, {408, 187}, QMargins(0, 37, 0, 0));
  EXPECT_EQ(mutter.clientOrigin, QPoint(436, 437));
  EXPECT_FALSE(mutter.centreGravity);
  // xfwm4's: the frame 418 x 221 at 431,401.
  EXPECT_EQ(toolkit::PlaceCentred(screen, {408, 187}, QMargins(5, 29, 5, 5)).clientOrigin, QPoint(436, 430));
  // A frame told as none is a frame of no width.
  EXPECT_EQ(toolkit::PlaceCentred(screen, {408, 187}, QMargins()).clientOrigin, QPoint(436, 418));
  // On a screen that does not start at 0,0.
  EXPECT_EQ(toolkit::PlaceCentred(QRect(1280, 0, 800, 600), {408, 187}, QMargins(1, 20, 1, 1)).clientOrigin,
            QPoint(1280 + 195 + 1, 196 + 20));
}

TEST(Placement, WithTheFrameNotToldTheClientAreaIsCentredAndTheFrameCentredOnIt) {
  const toolkit::CentredPlacement placement = toolkit::PlaceCentred(QRect(0, 0, 1280, 1024), {408, 187}, std::nullopt);
  // With no frame known, the client area itself is centred at x = 436 and y = 418 (418.5
  // truncated). centreGravity is set in this case only.
  EXPECT_EQ(placement.clientOrigin, QPoint(436, 418));
  EXPECT_TRUE(placement.centreGravity);
}

// Only six controls take the focus. Tab cycles through them forward and Shift+Backtab cycles them
// back, wrapping at both ends, and the two read-only boxes are skipped.
TEST_F(DialogLayout, TabCyclesThroughTheSixTabStopsBothWays) {
  ShowDialog();
  QWidget* const forward[] = {form.EditEstimatedPrevalence, form.EditMaximumError, form.SpinDesignEffect,
                              form.BtnCalculate, form.BtnQuit, form.EditPopulationSize};
  for (QWidget* expected : forward) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), expected) << expected->metaObject()->className();
  }
  QWidget* const backward[] = {form.BtnQuit, form.BtnCalculate, form.SpinDesignEffect, form.EditMaximumError,
                               form.EditEstimatedPrevalence, form.EditPopulationSize};
  for (QWidget* expected : backward) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), expected) << expected->metaObject()->className();
  }
  EXPECT_EQ(form.EditDesignEffect->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(form.EditSampleSize->focusPolicy(), Qt::NoFocus);
}

// Pixels of the dialog as drawn, in client coordinates.
class DialogPixels : public DialogLayout {
 protected:
  // The image is grabbed once after showing, in client coordinates, and every pixel test reads
  // from it.
  void SetUp() override {
    ShowDialog();
    image = form.grab().toImage();
  }
  // Drops the alpha byte so pixels compare with plain RGB values.
  QRgb At(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }
  QImage image;
};

TEST_F(DialogPixels, SpinGlyphsAreBlackArrowsOnTheFaceOfTheirHalves) {
  const QRgb face = form.palette().color(QPalette::Button).rgb() & 0xFFFFFF;
  // Up arrow in the upper half (rows 116 to 128), tip at the top.
  EXPECT_EQ(At(285, 120), 0u);
  for (int x = 282; x <= 288; ++x) EXPECT_EQ(At(x, 123), 0u) << x;
  EXPECT_EQ(At(281, 123), face);  // olive is transparent
  EXPECT_EQ(At(289, 123), face);
  EXPECT_EQ(At(284, 120), face);
  // Down arrow in the lower half (rows 128 to 141), tip at the bottom.
  for (int x = 282; x <= 288; ++x) EXPECT_EQ(At(x, 133), 0u) << x;
  EXPECT_EQ(At(285, 136), 0u);
  EXPECT_EQ(At(284, 136), face);
  EXPECT_EQ(At(281, 133), face);
}

TEST_F(DialogPixels, BordersAreSunkenForBoxesAndRaisedForTheSpinHalves) {
  const QRgb light = form.palette().color(QPalette::Light).rgb() & 0xFFFFFF;
  const QRgb dark = form.palette().color(QPalette::Dark).rgb() & 0xFFFFFF;
  // The design-effect box: dark outer top-left, light outer bottom-right; its right border
  // lies over the spin control's two leftmost columns.
  EXPECT_EQ(At(188, 116), dark);
  EXPECT_EQ(At(189, 117), 0u);
  EXPECT_EQ(At(277, 130), light);
  // The spin halves: light top edges, and the shared row 128 is the lower half's top edge.
  EXPECT_EQ(At(285, 116), light);
  EXPECT_EQ(At(285, 128), light);
  EXPECT_EQ(At(295, 120), 0u);  // the outer right edge of a raised half is black
  // One pixel inside the black outer edge, the raised half's right border is dark.
  EXPECT_EQ(At(294, 120), dark);
}

}  // namespace
