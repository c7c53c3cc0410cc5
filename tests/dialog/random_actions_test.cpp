// SPDX-License-Identifier: MIT
// Thousands of random user actions on the dialog; after each, the result box must be empty,
// "ERROR", or the number that the texts beside it give, and the design effect one of its
// eighteen texts.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "numeric/faults.h"
#include "dialog_driver.h"
#include "fault_capture.h"

namespace {

// These are 1.0 to 9.5 in steps of 0.5. Any other text after an action fails the walk.
const std::set<std::string> kDesignEffects = {"1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0",
                                              "5.5", "6.0", "6.5", "7.0", "7.5", "8.0", "8.5", "9.0", "9.5"};

// The generator is seeded from a fixed value, so every run replays the same action sequence and a
// failing step can be reproduced.
class RandomUser {
 public:
  RandomUser(DialogDriver& driver, unsigned seed) : d_(driver), random_(seed) {}

  // One action; returns its name for the failure message.
  std::string Act() {
    TFrmSampleSize& f = d_.form;
    toolkit::TEdit* const inputs[] = {f.EditPopulationSize, f.EditEstimatedPrevalence, f.EditMaximumError};
    // Cases 3 and 4 both calculate, so Calculate comes up twice as often as the others. The
    // default covers 11, which is Esc.
    switch (Pick(12)) {
      case 0: {  // a character typed where the caret is
        // The digits appear twice, so a digit is typed more often than any one other character.
        static const std::string kKeys = "0123456789012345.-+eE a";
        toolkit::TEdit* box = inputs[Pick(3)];
        box->setFocus(Qt::MouseFocusReason);
        const char key = kKeys[Pick(static_cast<int>(kKeys.size()))];
        QTest::keyClicks(box, QString(QChar(key)));
        return std::string("type '") + key + "'";
      }
      case 1: {
        toolkit::TEdit* box = inputs[Pick(3)];
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Pick(2) == 0 ? Qt::Key_Backspace : Qt::Key_Delete);
        return "erase";
      }
      case 2: {  // a whole plausible number
        // There are exactly twelve texts, matching Pick(12). They include an empty text, a
        // negative number and a non-number, which are meant to reach ERROR or a fault.
        static const char* const kTexts[] = {"5000", "0", "2", "0.5", "50", "1e3", "100", "99.9", "", "1E-2", "-7", "abc"};
        const char* text = kTexts[Pick(12)];
        d_.TypeInto(inputs[Pick(3)], text);
        return std::string("enter \"") + text + "\"";
      }
      case 3:
      case 4:
        d_.Click(f.BtnCalculate);
        return "Calculate";
      case 5:
        d_.SpinClick(Pick(2) == 0 ? d_.Upper() : d_.Lower());
        return "arrow click";
      case 6: {  // held, with some repeats, maybe dragged off, released somewhere
        d_.SpinPress(Pick(2) == 0 ? d_.Upper() : d_.Lower());
        // Zero to five repeats while held, then possibly a drag off, then zero to two more
        // repeats, and finally a release either off the control or over the upper half.
        d_.repeat->Expire(Pick(6));
        if (Pick(2) == 0) d_.SpinMove(d_.Off());
        d_.repeat->Expire(Pick(3));
        d_.SpinRelease(Pick(2) == 0 ? d_.Off() : d_.Upper());
        return "arrow held";
      }
      case 7:
        d_.SpinDoubleClick(d_.Lower());
        return "double-click";
      case 8: {
        f.SpinDesignEffect->setFocus(Qt::TabFocusReason);
        static const Qt::Key kKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Space, Qt::Key_Left, Qt::Key_Right};
        d_.Key(kKeys[Pick(5)]);
        return "spin key";
      }
      case 9:
        d_.Key(Pick(2) == 0 ? Qt::Key_Tab : Qt::Key_Backtab, Pick(2) == 0 ? Qt::NoModifier : Qt::ShiftModifier);
        return "tab";
      case 10:
        // Enter on Quit closes the dialog, and every step requires the dialog to stay visible, so
        // the focus is moved off Quit first.
        if (QApplication::focusWidget() == f.BtnQuit) f.BtnCalculate->setFocus(Qt::TabFocusReason);
        d_.Key(Qt::Key_Return);
        return "Enter";
      default:
        d_.Key(Qt::Key_Escape);
        return "Esc";
    }
  }

 private:
  // Gives a uniform value from 0 to count − 1. The count must be at least 1.
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  DialogDriver& d_;
  std::mt19937 random_;
};

TEST(RandomActions, ResultAlwaysBelongsToTheTextsBesideIt) {
  DialogDriver driver;
  ASSERT_TRUE(driver.Show());
  toolkit::FaultCapture faults;
  RandomUser user(driver, 20240601u);
  int calculations = 0, numbers = 0;
  for (int step = 0; step < 4000; ++step) {
    // Counting the recorded fault messages before each action shows whether that action raised a
    // fault.
    const std::size_t faultsBefore = faults.messages.size();
    const std::string action = user.Act();
    ASSERT_TRUE(driver.form.isVisible()) << "step " << step << ": " << action;
    ASSERT_EQ(kDesignEffects.count(driver.DesignEffect()), 1u) << "step " << step << ": " << action;
    const std::string shown = driver.Result();
    if (shown.empty() || shown == "ERROR") {
      // A Calculate that raised no fault must leave exactly what the numeric core gives. So an
      // empty or ERROR text is only accepted if the core also produces it.
      if (action == "Calculate" && faults.messages.size() == faultsBefore) {
        ASSERT_EQ(shown, driver.Expected()) << "step " << step;  // a calculation always ends on a result
      }
      continue;
    }
    std::string expected;
    // Expected throws fault::Fault for texts the core cannot compute. Showing a number for such
    // texts is a failure, not a crash of the test.
    try {
      expected = driver.Expected();
    } catch (const fault::Fault& fault) {
      FAIL() << "step " << step << ": " << action << " shows " << shown << " for texts that fault: " << fault.what();
    }
    ASSERT_EQ(shown, expected) << "step " << step << ": " << action;
    ++numbers;
    if (action == "Calculate") ++calculations;
  }
  // The walk did reach the states that matter.
  EXPECT_GT(calculations, 50);
  EXPECT_GT(numbers, 200);
  EXPECT_FALSE(faults.messages.empty());
}

}  // namespace
