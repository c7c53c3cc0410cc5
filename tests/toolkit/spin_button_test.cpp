// SPDX-License-Identifier: MIT
// The spin control's halves, mouse, repeat timer, focus mark and keys.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "tests/toolkit/fake_timer.h"
#include "tests/toolkit/fault_capture.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/spin_button.h"

namespace toolkit {
namespace {

// The edit is first in tab order, so it holds the focus after showing. The fake timer is handed
// over before Loaded(), so each repeat expiry happens only when a test calls Expire.
class SpinForm : public TForm {
 public:
  SpinForm() {
    SetClientSize(120, 60);
    SetFont({.name = "System", .height = 13});
    edit = new TEdit(*this);
    edit->SetBounds(4, 4, 60, 26);
    edit->SetTabOrder(0);
    spin = new TSpinButton(*this);
    spin->SetBounds(80, 4, 20, 26);
    spin->SetTabOrder(1);
    // Each click appends a letter, so one string checks the order and the number of up and down
    // clicks.
    spin->OnUpClick = [this](TObject*) { clicks += "U"; };
    spin->OnDownClick = [this](TObject*) { clicks += "D"; };
    auto fake = std::make_unique<FakeTimer>();
    // After the move the spin button holds the timer; this pointer only reaches it so tests can
    // drive its expiries.
    timer = fake.get();
    spin->UseTimer(std::move(fake));
    Loaded();
  }
  TEdit* edit;
  TSpinButton* spin;
  FakeTimer* timer;
  std::string clicks;
};

class SpinButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    form.ShowCentred();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The focus starts on the edit, so a later check that the spin took the focus means something.
    ASSERT_EQ(QApplication::focusWidget(), form.edit);
  }
  // Points are in the spin's own coordinates, which are 20 by 26 pixels by SetBounds.
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mousePress(form.spin, button, {}, at); }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseRelease(form.spin, button, {}, at); }
  void Move(QPoint at) { QTest::mouseMove(form.spin, at); }

  const QPoint upper{10, 5};
  const QPoint sharedRow{10, 12};
  const QPoint lower{10, 20};
  // Lies to the right of the 20-pixel-wide control, so it is over neither half.
  const QPoint outside{40, 5};
  SpinForm form;
};

// The click fires at the release, not at the press, and the pressed look ends with it.
TEST_F(SpinButtonTest, PressAndReleaseOverAHalfFiresItOnceAtTheRelease) {
  Press(upper);
  EXPECT_EQ(form.spin->ShownPressed(), TSpinHalf::Up);
  EXPECT_EQ(form.clicks, "");
  Release(upper);
  EXPECT_EQ(form.clicks, "U");
  EXPECT_FALSE(form.spin->ShownPressed().has_value());
  Press(lower);
  Release(lower);
  EXPECT_EQ(form.clicks, "UD");
}

TEST_F(SpinButtonTest, APressInTheSharedRowBelongsToTheLowerHalf) {
  Press(sharedRow);
  EXPECT_EQ(form.spin->ShownPressed(), TSpinHalf::Down);
  Release(sharedRow);
  EXPECT_EQ(form.clicks, "D");
}

// The half shows pressed only while the pointer is over the half that was pressed. A release
// anywhere else, the other half included, fires nothing.
TEST_F(SpinButtonTest, DraggedOffTheHalfItShowsRaisedAndBackPressedAndFiresOnlyWhereItWasReleased) {
  Press(upper);
  Move(outside);
  EXPECT_FALSE(form.spin->ShownPressed().has_value());
  Move(lower);  // the other half is not the pressed one
  EXPECT_FALSE(form.spin->ShownPressed().has_value());
  Move(upper);
  EXPECT_EQ(form.spin->ShownPressed(), TSpinHalf::Up);
  Move(outside);
  Release(outside);
  EXPECT_EQ(form.clicks, "");
  Press(upper);
  Release(lower);  // released over the other half
  EXPECT_EQ(form.clicks, "");
}

// The press starts the timer at 400. Each expiry fires once and restarts it at 100, so three
// expiries give "UUU" and three starts of 100.
TEST_F(SpinButtonTest, RepeatsAt400AndThenEvery100MillisecondsWhileShownPressed) {
  Press(upper);
  EXPECT_EQ(form.timer->starts, (std::vector<int>{400}));
  form.timer->Expire(3);
  EXPECT_EQ(form.clicks, "UUU");
  EXPECT_EQ(form.timer->starts, (std::vector<int>{400, 100, 100, 100}));
  Move(outside);
  form.timer->Expire(2);
  EXPECT_EQ(form.clicks, "UUU");  // not while raised
  Move(upper);
  form.timer->Expire();
  Release(upper);
  // The count is three from the first expiries, none while raised, one after moving back, and one
  // at the release: five.
  EXPECT_EQ(form.clicks, "UUUUU");  // one more expiry and the release
  EXPECT_FALSE(form.timer->IsActive());
  form.timer->Expire();
  EXPECT_EQ(form.clicks, "UUUUU");
  Press(lower);
  EXPECT_EQ(form.timer->starts.back(), 400);  // each press starts again with 400
  Release(lower);
}

// Two clicks in all: the double-click event after the second press must add no click of its own.
TEST_F(SpinButtonTest, ADoubleClickIsTwoPresses) {
  // As the window system delivers one: press, release, press with a double-click, release.
  Press(lower);
  Release(lower);
  Press(lower);
  QTest::mouseDClick(form.spin, Qt::LeftButton, {}, lower);
  Release(lower);
  EXPECT_EQ(form.clicks, "DD");
}

// Only the left button acts; the others neither show pressed, take the focus nor start the timer.
TEST_F(SpinButtonTest, RightAndMiddleButtonsDoNothing) {
  for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    Press(upper, button);
    EXPECT_FALSE(form.spin->ShownPressed().has_value());
    Release(upper, button);
  }
  EXPECT_EQ(form.clicks, "");
  EXPECT_EQ(QApplication::focusWidget(), form.edit);
  EXPECT_TRUE(form.timer->starts.empty());
}

TEST_F(SpinButtonTest, ALeftPressMovesTheFocusMarkAndTakesTheKeyboardFocus) {
  // A left press takes the focus and moves the mark to the pressed half; Space then fires the
  // marked half, giving the second D.
  Press(lower);
  EXPECT_EQ(QApplication::focusWidget(), form.spin);
  EXPECT_EQ(form.spin->FocusMark(), TSpinHalf::Down);
  Release(lower);
  QTest::keyClick(form.spin, Qt::Key_Space);
  EXPECT_EQ(form.clicks, "DD");
}

// Two rounds. In the first, Start fails at the press, so the timer never runs, Expire does
// nothing, and the one message comes from the press. In the second, the press starts the timer and
// the restart inside the expiry fails.
TEST_F(SpinButtonTest, NoTimerLeftAtThePressOrAtARepeatReportsEOutOfResourcesAndEndsThePress) {
  for (const bool atRepeat : {false, true}) {
    SCOPED_TRACE(atRepeat ? "no timer left at a repeat" : "no timer left at the press");
    FaultCapture faults;
    form.timer->available = atRepeat;
    Press(upper);
    form.timer->available = false;
    form.timer->Expire();
    EXPECT_EQ(faults.messages, (std::vector<std::string>{"Not enough timers available"}));
    EXPECT_FALSE(form.spin->ShownPressed().has_value());
    EXPECT_FALSE(form.timer->IsActive());
    Release(upper);
    EXPECT_EQ(form.clicks, "");  // the fault ended the press; neither the expiry nor its release fires
    // The capture is made anew in each round; its destructor puts back the fault box as reporter
    // when the round ends.
    form.timer->available = true;
    Press(upper);
    Release(upper);
    EXPECT_EQ(form.clicks, "U");  // the next press is a press like any other
    form.clicks.clear();
  }
}

struct KeyCase {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* clicks;
  TSpinHalf mark;
};

TEST_F(SpinButtonTest, UpDownAndSpaceFireWhileItHasTheFocusLeftAndRightDoNothing) {
  // The cases run in order and clicks accumulate. Down fires D and moves the mark. Space fires the
  // marked half, even with Ctrl, and Shift+Up fires U. Left, Right, Return and Escape leave the
  // clicks, the mark and the focus alone.
  const KeyCase cases[] = {
      {Qt::Key_Down, Qt::NoModifier, "D", TSpinHalf::Down},     {Qt::Key_Space, Qt::NoModifier, "DD", TSpinHalf::Down},
      {Qt::Key_Up, Qt::ShiftModifier, "DDU", TSpinHalf::Up},    {Qt::Key_Space, Qt::ControlModifier, "DDUU", TSpinHalf::Up},
      {Qt::Key_Left, Qt::NoModifier, "DDUU", TSpinHalf::Up},    {Qt::Key_Right, Qt::NoModifier, "DDUU", TSpinHalf::Up},
      {Qt::Key_Return, Qt::NoModifier, "DDUU", TSpinHalf::Up},  {Qt::Key_Escape, Qt::NoModifier, "DDUU", TSpinHalf::Up},
  };
  // Tab moves the focus from the edit to the spin, where the mark starts on the upper half.
  QTest::keyClick(form.edit, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), form.spin);
  for (const KeyCase& c : cases) {
    QTest::keyClick(form.spin, c.key, c.modifiers);
    EXPECT_EQ(form.clicks, c.clicks) << "key " << c.key;
    EXPECT_EQ(form.spin->FocusMark(), c.mark) << "key " << c.key;
    EXPECT_EQ(QApplication::focusWidget(), form.spin) << "key " << c.key;
  }
  // The keyboard's own repeats of a held key fire too, each.
  for (int repeat = 0; repeat < 2; ++repeat) {
    // The last argument marks the event as an automatic repeat; each repeat still fires.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(form.spin, &held);
  }
  EXPECT_EQ(form.clicks, "DDUUDD");
}

// Whether the half's focus rectangle, inset 3 pixels, is drawn.
bool FocusRectDrawn(TSpinButton& spin, TSpinHalf half, int shift = 0) {
  // grab() renders the widget, so the check reads what its painting drew.
  const QImage image = spin.grab().toImage();
  // A shift of 1 moves the inset down and to the right, where the pressed half draws its contents.
  const QRect inset = spin.HalfRect(half).adjusted(3, 3, -3, -3).translated(shift, shift);
  int black = 0;
  for (int x = inset.left(); x <= inset.right(); ++x)
    if ((image.pixel(x, inset.top()) & 0xFFFFFF) == 0) ++black;
  // A dotted edge is black on every other pixel, about half its width, with one pixel of slack for
  // odd widths and where the dots begin. A 14-pixel edge passes with 6 to 8; a solid line or no
  // line fails.
  return black >= inset.width() / 2 - 1 && black <= inset.width() / 2 + 1;  // every other pixel
}

TEST_F(SpinButtonTest, TheHalfWithTheFocusMarkShowsADottedRectangleWhileItHasTheFocus) {
  EXPECT_FALSE(FocusRectDrawn(*form.spin, TSpinHalf::Up));
  QTest::keyClick(form.edit, Qt::Key_Tab);
  EXPECT_TRUE(FocusRectDrawn(*form.spin, TSpinHalf::Up));
  EXPECT_FALSE(FocusRectDrawn(*form.spin, TSpinHalf::Down));
  QTest::keyClick(form.spin, Qt::Key_Down);
  EXPECT_TRUE(FocusRectDrawn(*form.spin, TSpinHalf::Down));
  EXPECT_FALSE(FocusRectDrawn(*form.spin, TSpinHalf::Up));
  Press(lower);
  EXPECT_TRUE(FocusRectDrawn(*form.spin, TSpinHalf::Down, 1));  // moved with the pressed half
  Release(lower);
  QTest::keyClick(form.spin, Qt::Key_Backtab, Qt::ShiftModifier);
  // Shift+Backtab moves the focus away, and the rectangle goes with it although the mark stays.
  EXPECT_FALSE(FocusRectDrawn(*form.spin, TSpinHalf::Down));
}

TEST_F(SpinButtonTest, HalvesAreNamedPushButtonsForTheAccessibilityInterface) {
  // Child 0 is the upper half and child 1 the lower, in the order of the names given here.
  form.spin->SetAccessibleHalfNames("Value up", "Value down");
  QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(form.spin);
  ASSERT_NE(spin, nullptr);
  ASSERT_EQ(spin->childCount(), 2);
  EXPECT_EQ(spin->child(0)->text(QAccessible::Name), "Value up");
  EXPECT_EQ(spin->child(1)->text(QAccessible::Name), "Value down");
  EXPECT_EQ(spin->child(0)->role(), QAccessible::Button);
  EXPECT_EQ(spin->child(0)->parent(), spin);
  EXPECT_EQ(spin->indexOfChild(spin->child(1)), 1);
  QAccessibleActionInterface* press = spin->child(1)->actionInterface();
  ASSERT_NE(press, nullptr);
  // The press action on the lower half fires OnDownClick, as a mouse click would.
  press->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(form.clicks, "D");
}

}  // namespace
}  // namespace toolkit
