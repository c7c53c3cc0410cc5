// SPDX-License-Identifier: MIT
// The dialog's eight handlers, the spin control and the keys, driven as a user does:
// tables of actions and the texts they leave.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <vector>

#include "tests/dialog/dialog_driver.h"

namespace {

using Action = std::function<void(DialogDriver&)>;

// Each scenario starts from a fresh, shown dialog and applies its actions in order. It then
// expects the design-effect box to read designEffect and the result box to read result. A result
// of "=" is worked out at the end by running the numeric core on whatever the input texts are
// then.
struct Scenario {
  const char* name;
  std::vector<Action> actions;
  const char* designEffect;
  const char* result;  // "=" is the number the texts beside it give
};

// Google Test finds this overload when it prints a parameter, so a failing scenario is reported by
// its name instead of a dump of the struct.
void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

Action Calculate() { return [](DialogDriver& d) { d.Click(d.form.BtnCalculate); }; }
// The box is named by a pointer to member because the table is built before any form exists. The
// pointer is resolved against the driver's own form only when the action runs.
Action Type(toolkit::TEdit* TFrmSampleSize::*box, const char* text) {
  return [box, text](DialogDriver& d) { d.TypeInto(d.form.*box, text); };
}
// Each of the times clicks is a full press and release on the upper half, so Up(17) is seventeen
// separate clicks.
Action Up(int times = 1) { return [times](DialogDriver& d) { d.SpinClick(d.Upper(), times); }; }
Action Down(int times = 1) { return [times](DialogDriver& d) { d.SpinClick(d.Lower(), times); }; }
// Presses without releasing, which leaves the spin control held. From then on only Expire, which
// fires the driver's fake repeat timer, moves the value until a release.
Action HoldUp() { return [](DialogDriver& d) { d.SpinPress(d.Upper()); }; }
Action Expire(int times) { return [times](DialogDriver& d) { d.repeat->Expire(times); }; }
// Off() lies 20 pixels above the control, so this moves the held pointer outside both halves.
Action DragOff() { return [](DialogDriver& d) { d.SpinMove(d.Off()); }; }
Action DragBack() { return [](DialogDriver& d) { d.SpinMove(d.Upper()); }; }
Action ReleaseOver() { return [](DialogDriver& d) { d.SpinRelease(d.Upper()); }; }
Action ReleaseOff() { return [](DialogDriver& d) { d.SpinRelease(d.Off()); }; }
// Sends press, release, press, a double-click event and a final release, all on the lower half, in
// the order a real double-click produces them.
Action DoubleClickDown() { return [](DialogDriver& d) { d.SpinDoubleClick(d.Lower()); }; }
Action Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [key, modifiers](DialogDriver& d) { d.Key(key, modifiers); };
}
// Takes a plain function pointer for the same reason Type takes a member pointer: the form does
// not exist yet when the table is built.
Action Focus(QWidget* (*control)(TFrmSampleSize&)) {
  return [control](DialogDriver& d) { control(d.form)->setFocus(Qt::TabFocusReason); };
}
// These selectors are capture-free functions so they convert to the function pointer that Focus
// expects.
QWidget* Calculate_(TFrmSampleSize& form) { return form.BtnCalculate; }
QWidget* MaximumError(TFrmSampleSize& form) { return form.EditMaximumError; }
QWidget* Population(TFrmSampleSize& form) { return form.EditPopulationSize; }

// The design effect starts at 1.0, and the table expects 0.5 per step with clamping at 1.0 and
// 9.5. Up(17) gives 1.0 + 17 × 0.5 = 9.5, and Up(16) gives 9.0. For held presses, Expire(2) then
// ReleaseOver gives 2.5, which counts two repeats plus one step on the release. Releasing off the
// control adds nothing, and repeats fire while off add nothing either: off, Expire(2), back,
// Expire(1), release gives 2.0. In the Tab scenario, the final 1.5 is two Ups and one Down, so
// both spaces leave the value as it was.
const Scenario kScenarios[] = {
    {"the defaults", {Calculate()}, "1.0", "1880"},
    {"calculate twice, same number", {Calculate(), Calculate()}, "1.0", "1880"},
    {"up at 9.5 keeps the result", {Up(17), Calculate(), Up()}, "9.5", "="},
    {"down at 1.0 keeps the result", {Calculate(), Down()}, "1.0", "1880"},
    {"9.0 up empties the result", {Up(16), Calculate(), Up()}, "9.5", ""},
    {"a step down empties the result", {Up(3), Calculate(), Down()}, "2.0", ""},
    {"held: 16 repeats", {HoldUp(), Expire(16)}, "9.0", ""},
    {"held: the 17th repeat reaches 9.5", {HoldUp(), Expire(17)}, "9.5", ""},
    {"held on: further repeats and the release keep 9.5", {HoldUp(), Expire(25), ReleaseOver()}, "9.5", ""},
    {"held, released over the half", {HoldUp(), Expire(2), ReleaseOver()}, "2.5", ""},
    {"dragged off and released outside", {HoldUp(), Expire(2), DragOff(), Expire(3), ReleaseOff()}, "2.0", ""},
    {"dragged off and back", {HoldUp(), DragOff(), Expire(2), DragBack(), Expire(1), ReleaseOver()}, "2.0", ""},
    {"double-click on the lower half from 3.0", {Up(4), DoubleClickDown()}, "2.0", ""},
    {"typing empties a result", {Calculate(), Type(&TFrmSampleSize::EditMaximumError, "0.7")}, "1.0", ""},
    {"typing empties even ERROR",
     {Type(&TFrmSampleSize::EditPopulationSize, "abc"), Calculate(), Type(&TFrmSampleSize::EditEstimatedPrevalence, "3")},
     "1.0", ""},
    {"ERROR, a step empties it", {Type(&TFrmSampleSize::EditPopulationSize, "abc"), Calculate(), Up()}, "1.5", ""},
    {"ERROR again after the step",
     {Type(&TFrmSampleSize::EditPopulationSize, "abc"), Calculate(), Up(), Calculate()}, "1.5", "ERROR"},
    {"an empty input is not a number", {Type(&TFrmSampleSize::EditMaximumError, ""), Calculate()}, "1.0", "ERROR"},
    {"new inputs", {Type(&TFrmSampleSize::EditPopulationSize, "5488"), Type(&TFrmSampleSize::EditEstimatedPrevalence, "20"),
                    Type(&TFrmSampleSize::EditMaximumError, "2"), Calculate()}, "1.0", "1200"},
    {"Tab to the spin control: Up, Up, space, Down, space",
     {Focus(MaximumError), Key(Qt::Key_Tab), Key(Qt::Key_Up), Key(Qt::Key_Up), Key(Qt::Key_Space), Key(Qt::Key_Down),
      Key(Qt::Key_Space)},
     "1.5", ""},
    {"Left and Right on the spin control do nothing",
     {Focus(MaximumError), Key(Qt::Key_Tab), Key(Qt::Key_Left), Key(Qt::Key_Right), Key(Qt::Key_Up)}, "1.5", ""},
    {"Enter in an input box does not calculate", {Focus(Population), Key(Qt::Key_Return)}, "1.0", ""},
    {"Enter on the spin control does not calculate", {Focus(MaximumError), Key(Qt::Key_Tab), Key(Qt::Key_Return)}, "1.0", ""},
    {"Esc does nothing", {Calculate(), Key(Qt::Key_Escape)}, "1.0", "1880"},
    {"Enter on Calculate calculates", {Focus(Calculate_), Key(Qt::Key_Return)}, "1.0", "1880"},
    {"Shift+Enter on Calculate does not", {Focus(Calculate_), Key(Qt::Key_Return, Qt::ShiftModifier)}, "1.0", ""},
    {"space on Calculate calculates", {Focus(Calculate_), Key(Qt::Key_Space)}, "1.0", "1880"},
};

class DialogHandlers : public testing::TestWithParam<Scenario> {};

// Each scenario gets its own driver, so no state leaks between table rows.
TEST_P(DialogHandlers, LeaveTheTextsOfTheScenario) {
  DialogDriver driver;
  ASSERT_TRUE(driver.Show());
  for (const Action& action : GetParam().actions) action(driver);
  EXPECT_EQ(driver.DesignEffect(), GetParam().designEffect);
  const std::string expected = std::string(GetParam().result) == "=" ? driver.Expected() : GetParam().result;
  // Stops a "=" scenario from passing trivially: that would happen if the numeric core also gave
  // an empty text, because the comparison below would then be empty against empty.
  ASSERT_FALSE(expected.empty() && std::string(GetParam().result) == "=");
  EXPECT_EQ(driver.Result(), expected);
  // No scenario in the table is expected to close the dialog.
  EXPECT_TRUE(driver.form.isVisible());
}

// Parameterized test names may hold only letters, digits and underscores. This drops every other
// character, so "held: 16 repeats" becomes "held16repeats". The cast to unsigned char keeps
// std::isalnum defined for negative char values.
std::string ScenarioName(const testing::TestParamInfo<Scenario>& scenario) {
  std::string name;
  for (const char* c = scenario.param.name; *c != '\0'; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, DialogHandlers, testing::ValuesIn(kScenarios), ScenarioName);

// Every test in this fixture starts with the dialog shown and active.
class DialogKeys : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(driver.Show()); }
  DialogDriver driver;
};

TEST_F(DialogKeys, EnterOnQuitClosesTheDialog) {
  driver.form.BtnQuit->setFocus(Qt::TabFocusReason);
  driver.Key(Qt::Key_Return);
  EXPECT_FALSE(driver.form.isVisible());
}

TEST_F(DialogKeys, QuitClosesTheDialog) {
  driver.Click(driver.form.BtnQuit);
  EXPECT_FALSE(driver.form.isVisible());
}

// Right and Down go forward along the tab order, and Left and Up go back. Moving forward from Quit
// wraps to the population box, which is the first tab stop, and moving back from Calculate reaches
// the spin control.
TEST_F(DialogKeys, ArrowsOnPushButtonsMoveTheFocusAlongTheTabOrderWithWrapAround) {
  struct Move {
    QWidget* from;
    Qt::Key key;
    QWidget* to;
  };
  TFrmSampleSize& f = driver.form;
  const Move moves[] = {
      {f.BtnCalculate, Qt::Key_Right, f.BtnQuit},         {f.BtnCalculate, Qt::Key_Down, f.BtnQuit},
      {f.BtnQuit, Qt::Key_Right, f.EditPopulationSize},   {f.BtnQuit, Qt::Key_Left, f.BtnCalculate},
      {f.BtnCalculate, Qt::Key_Up, f.SpinDesignEffect},   {f.BtnCalculate, Qt::Key_Left, f.SpinDesignEffect},
      {f.BtnQuit, Qt::Key_Down, f.EditPopulationSize},    {f.BtnQuit, Qt::Key_Up, f.BtnCalculate},
  };
  for (const Move& move : moves) {
    move.from->setFocus(Qt::TabFocusReason);
    driver.Key(move.key);
    EXPECT_EQ(QApplication::focusWidget(), move.to) << move.key;
  }
  EXPECT_EQ(driver.DesignEffect(), "1.0");  // moving the focus steps nothing
}

TEST_F(DialogKeys, ArrowsInAnInputBoxMoveTheCaretOneCharacter) {
  // Up moves back as Left does, Down forward as Right does; each stops at the ends.
  struct Step {
    Qt::Key key;
    int caret;
  };
  const Step steps[] = {{Qt::Key_Left, 3}, {Qt::Key_Up, 2},   {Qt::Key_Up, 1},   {Qt::Key_Left, 0},
                        {Qt::Key_Up, 0},   {Qt::Key_Down, 1}, {Qt::Key_Right, 2}, {Qt::Key_Down, 3},
                        {Qt::Key_Down, 4}, {Qt::Key_Down, 4}, {Qt::Key_Right, 4}};
  // Typing "5000" leaves the caret after the last digit, at position 4. The steps then walk it
  // down to 0, hold it there on an extra Up, and walk it back up to 4, where two more presses do
  // not move it.
  driver.TypeInto(driver.form.EditPopulationSize, "5000");
  for (const Step& step : steps) {
    driver.Key(step.key);
    EXPECT_EQ(driver.form.EditPopulationSize->cursorPosition(), step.caret) << step.key;
    EXPECT_EQ(QApplication::focusWidget(), driver.form.EditPopulationSize) << step.key;
  }
  EXPECT_EQ(driver.form.EditPopulationSize->Text(), "5000");
  EXPECT_EQ(driver.DesignEffect(), "1.0");
}

TEST_F(DialogKeys, ShiftWithUpAndDownSelectsAsWithLeftAndRight) {
  // The caret ends after "20.5", at position 4. Shift+Up selects "5", Shift+Left widens the
  // selection to ".5", and Shift+Down shrinks it back to "5".
  driver.TypeInto(driver.form.EditEstimatedPrevalence, "20.5");
  driver.Key(Qt::Key_Up, Qt::ShiftModifier);
  driver.Key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(driver.form.EditEstimatedPrevalence->selectedText(), ".5");
  driver.Key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(driver.form.EditEstimatedPrevalence->selectedText(), "5");
}

// A calculation that faults: population 0 divides by zero.
TEST(DialogFault, ShowsTheBoxLeavesTheResultEmptyAndTheNextCalculationIsRight) {
  // Calculates once first, so the test can show that the fault empties a result that was already
  // there.
  DialogDriver driver;
  ASSERT_TRUE(driver.Show());
  driver.Click(driver.form.BtnCalculate);
  ASSERT_EQ(driver.Result(), "1880");
  driver.TypeInto(driver.form.EditPopulationSize, "0");

  QString caption, text;
  QStringList buttons;
  // The click runs the message box's modal event loop and does not return until the box closes.
  // This zero-delay timer, queued before the click, fires inside that loop, records the box and
  // presses OK. If no modal box is active, it returns with nothing recorded, so the checks below
  // fail.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    caption = box->windowTitle();
    text = box->text();
    // Ampersands are dropped because Qt uses them to mark mnemonic letters in button texts.
    for (QAbstractButton* button : box->buttons()) buttons << button->text().remove('&');
    box->button(QMessageBox::Ok)->click();
  });
  driver.Click(driver.form.BtnCalculate);

  EXPECT_EQ(caption, "dialog_handlers_test");
  EXPECT_EQ(text, "Floating point division by zero.");
  EXPECT_EQ(buttons, QStringList{"OK"});
  EXPECT_EQ(driver.Result(), "");
  EXPECT_EQ(driver.form.EditPopulationSize->Text(), "0");
  EXPECT_EQ(driver.form.EditEstimatedPrevalence->Text(), "2");
  EXPECT_EQ(driver.form.EditMaximumError->Text(), "0.5");
  EXPECT_EQ(driver.DesignEffect(), "1.0");
  // Closing the box hands activation back to the dialog asynchronously, so the test waits for that
  // before checking where the focus went.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &driver.form; }));
  EXPECT_EQ(QApplication::focusWidget(), driver.form.BtnCalculate);

  // The same dialog must calculate correctly again after the fault.
  driver.TypeInto(driver.form.EditPopulationSize, "5000");
  driver.Click(driver.form.BtnCalculate);
  EXPECT_EQ(driver.Result(), "1880");
}

TEST(DialogAccessibility, NamesEveryControlAndReadsTheResultBox) {
  DialogDriver driver;
  ASSERT_TRUE(driver.Show());
  TFrmSampleSize& f = driver.form;
  // Each box's accessible name is the text of the label beside it, colon included.
  const auto name = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
  const auto role = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->role(); };
  EXPECT_EQ(name(f.EditPopulationSize), "Population size :");
  EXPECT_EQ(name(f.EditEstimatedPrevalence), "Estimated prevalence (%) :");
  EXPECT_EQ(name(f.EditMaximumError), "Maximum error (%) :");
  EXPECT_EQ(name(f.EditDesignEffect), "Design Effect :");
  EXPECT_EQ(name(f.EditSampleSize), "Sample Size :");
  EXPECT_EQ(role(f.EditSampleSize), QAccessible::EditableText);
  EXPECT_EQ(name(f.BtnCalculate), "Calculate");
  EXPECT_EQ(role(f.BtnQuit), QAccessible::Button);
  // The spin control exposes its two halves as separate accessible children, upper first.
  QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(f.SpinDesignEffect);
  ASSERT_EQ(spin->childCount(), 2);
  EXPECT_EQ(spin->child(0)->text(QAccessible::Name), "Design effect up");
  EXPECT_EQ(spin->child(1)->text(QAccessible::Name), "Design effect down");

  driver.Click(f.BtnCalculate);
  // The result box is read through the accessibility text interface, which is what a screen reader
  // would see.
  QAccessibleTextInterface* result = QAccessible::queryAccessibleInterface(f.EditSampleSize)->textInterface();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->text(0, result->characterCount()), "1880");
}

}  // namespace
