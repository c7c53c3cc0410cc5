// SPDX-License-Identifier: MIT
// The controls of the toolkit, on a small form of their own.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/spin_button.h"

namespace toolkit {
namespace {

const TFont kFont{.name = "System", .height = 13};

class SmallForm : public TForm {
 public:
  // Each control is constructed on the form (*this), and Loaded() comes only after every property
  // is set; OnChange is assigned before the first edit's text is written, which the build-time
  // test relies on.
  SmallForm() {
    SetClientSize(300, 120);
    SetFont(kFont);
    label = new TLabel(*this);
    label->SetBounds(10, 4, 100, 16);
    label->SetCaption("Label text :");
    first = new TEdit(*this);
    first->OnChange = [this](TObject* sender) {
      // Counts every OnChange and keeps its sender, which the tests compare with the edit itself.
      ++changes;
      lastSender = sender;
    };
    first->SetBounds(120, 0, 80, 26);
    first->SetText("first");
    // Tab orders 0 to 3 make the first edit the one focused when the form is shown, as the focus
    // test asserts.
    first->SetTabOrder(0);
    second = new TEdit(*this);
    second->SetBounds(120, 30, 80, 26);
    second->SetText("second");
    second->SetTabOrder(1);
    button = new TButton(*this);
    button->SetBounds(210, 0, 80, 30);
    button->SetCaption("Press");
    button->SetTabOrder(2);
    button->OnClick = [this](TObject*) { ++clicks; };
    spin = new TSpinButton(*this);
    spin->SetBounds(210, 40, 20, 26);
    spin->SetTabOrder(3);
    Loaded();
  }

  TLabel* label;
  TEdit* first;
  TEdit* second;
  TButton* button;
  TSpinButton* spin;
  int changes = 0;
  int clicks = 0;
  TObject* lastSender = nullptr;
};

class ControlsTest : public testing::Test {
 protected:
  // Tests that send keys or clicks show the form and wait until it is the active window so the
  // input reaches it; the other tests work on the form without showing it.
  void ShowForm() {
    form.ShowCentred();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  SmallForm form;
};

TEST_F(ControlsTest, EditWritesOnlyAChangedTextAndThenFiresOnChange) {
  // Writing the same text is not a change; a different text fires once, and a second write of the
  // empty string is skipped as well, so the count ends at 2.
  form.first->SetText("first");
  EXPECT_EQ(form.changes, 0);
  form.first->SetText("firsT");
  EXPECT_EQ(form.changes, 1);
  EXPECT_EQ(form.first->Text(), "firsT");
  EXPECT_EQ(form.lastSender, form.first);
  form.first->SetText("");
  form.first->SetText("");
  EXPECT_EQ(form.changes, 2);
  EXPECT_EQ(form.first->Text(), "");
}

TEST_F(ControlsTest, EditWritingItsOwnTextLeavesEvenTheSelectionAlone) {
  // Characters 1 to 3 of "second" are "eco", and that selection must survive a write of the same
  // text.
  form.second->setSelection(1, 3);
  form.second->SetText("second");
  EXPECT_EQ(form.second->selectedText(), "eco");
  EXPECT_EQ(form.changes, 0);
}

TEST_F(ControlsTest, EditFiresOnChangeForEachChangeTheUserTypes) {
  ShowForm();
  form.first->setFocus(Qt::MouseFocusReason);
  // The cursor moves to the end without selecting, so "ab" appends two characters for two changes,
  // and Backspace removes the b, leaving "firsta".
  form.first->end(false);
  QTest::keyClicks(form.first, "ab");
  EXPECT_EQ(form.changes, 2);
  QTest::keyClick(form.first, Qt::Key_Backspace);
  EXPECT_EQ(form.changes, 3);
  EXPECT_EQ(form.first->Text(), "firsta");
}

TEST_F(ControlsTest, EditDoesNotFireWhileItsFormIsBeingBuilt) {
  // SmallForm assigns OnChange before it writes the first box's text, while it is built.
  EXPECT_EQ(form.changes, 0);
}

TEST_F(ControlsTest, EditSelectsItsWholeTextOnKeyboardFocusButNotOnAClick) {
  ShowForm();
  ASSERT_EQ(QApplication::focusWidget(), form.first);
  EXPECT_EQ(form.first->selectedText(), "first");
  QTest::keyClick(form.first, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form.second);
  EXPECT_EQ(form.second->selectedText(), "second");
  QTest::keyClick(form.second, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(form.first->selectedText(), "first");

  // A mouse click focuses the second edit without selecting its text, while focus set by the
  // program selects it all, as keyboard focus does.
  QTest::mouseClick(form.second, Qt::LeftButton, Qt::NoModifier, QPoint(20, 13));
  ASSERT_EQ(QApplication::focusWidget(), form.second);
  EXPECT_EQ(form.second->selectedText(), "");

  form.first->setFocus(Qt::OtherFocusReason);  // by the program
  EXPECT_EQ(form.first->selectedText(), "first");
}

TEST_F(ControlsTest, EditHeightIsItsFontsTextHeightPlusEight) {
  // The height of 26 given to SetBounds gives way to the font's text height plus 8, while the
  // position and width stay as given.
  EXPECT_EQ(form.first->height(), QFontMetrics(form.first->font()).height() + 8);
  EXPECT_EQ(form.first->geometry().topLeft(), QPoint(120, 0));
  EXPECT_EQ(form.first->width(), 80);
}

TEST_F(ControlsTest, LabelSizesItselfToItsTextAndKeepsItsRightEdge) {
  const QFontMetrics metrics(form.label->font());
  // The label takes its caption's advance width but keeps the right edge from its bounds, 10 + 100
  // = 110.
  EXPECT_EQ(form.label->width(), metrics.horizontalAdvance("Label text :"));
  EXPECT_EQ(form.label->height(), metrics.height());
  EXPECT_EQ(form.label->x() + form.label->width(), 110);
  EXPECT_EQ(form.label->y(), 4);
  EXPECT_EQ(form.label->focusPolicy(), Qt::NoFocus);
}

struct EnterCase {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int clicks;
};

TEST_F(ControlsTest, ButtonIsPressedByEnterOnlyWhileFocusedAndWithoutShiftCtrlOrAlt) {
  ShowForm();
  // Return and keypad Enter press the button only without Shift, Ctrl or Alt; Space also presses
  // it and Escape does not; focus is set and clicks are reset before each key.
  const EnterCase cases[] = {
      {Qt::Key_Return, Qt::NoModifier, 1},       {Qt::Key_Enter, Qt::KeypadModifier, 1},
      {Qt::Key_Return, Qt::ShiftModifier, 0},    {Qt::Key_Return, Qt::ControlModifier, 0},
      {Qt::Key_Return, Qt::AltModifier, 0},      {Qt::Key_Space, Qt::NoModifier, 1},
      {Qt::Key_Escape, Qt::NoModifier, 0},
  };
  for (const EnterCase& c : cases) {
    form.button->setFocus(Qt::TabFocusReason);
    form.clicks = 0;
    QTest::keyClick(form.button, c.key, c.modifiers);
    EXPECT_EQ(form.clicks, c.clicks) << "key " << c.key << " modifiers " << c.modifiers;
  }
  // Enter in an edit box presses nothing.
  form.first->setFocus(Qt::TabFocusReason);
  form.clicks = 0;
  QTest::keyClick(form.first, Qt::Key_Return);
  EXPECT_EQ(form.clicks, 0);
}

TEST_F(ControlsTest, SpinHalvesShareTheUpperHalfsLastRowWhichBelongsToTheLowerHalf) {
  // The 26-pixel spin button splits into rows 0 to 12 for the up half and 12 to 25 for the down
  // half; the shared row 12 belongs to the down half, as HalfAt(12) shows.
  EXPECT_EQ(form.spin->HalfRect(TSpinHalf::Up), QRect(0, 0, 20, 13));
  EXPECT_EQ(form.spin->HalfRect(TSpinHalf::Down), QRect(0, 12, 20, 14));
  EXPECT_EQ(form.spin->HalfAt(0), TSpinHalf::Up);
  EXPECT_EQ(form.spin->HalfAt(11), TSpinHalf::Up);
  EXPECT_EQ(form.spin->HalfAt(12), TSpinHalf::Down);
  EXPECT_EQ(form.spin->HalfAt(25), TSpinHalf::Down);
  EXPECT_EQ(form.spin->FocusMark(), TSpinHalf::Up);
  EXPECT_FALSE(form.spin->ShownPressed().has_value());
}

TEST_F(ControlsTest, FormHasAFixedFrameWithACloseBoxOnly) {
  // Minimum and maximum both equal the client size set in the constructor, so the form cannot be
  // resized.
  EXPECT_EQ(form.minimumSize(), QSize(300, 120));
  EXPECT_EQ(form.maximumSize(), QSize(300, 120));
  const Qt::WindowFlags flags = form.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowContextHelpButtonHint));
}

TEST_F(ControlsTest, AltF4ClosesTheForm) {
  ShowForm();
  // Alt+F4 is sent to the focused edit rather than to the form, and it still closes the form.
  QTest::keyClick(form.first, Qt::Key_F4, Qt::AltModifier);
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace toolkit
