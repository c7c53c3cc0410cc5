// SPDX-License-Identifier: MIT
#pragma once

// Drives the dialog as a user does, through Qt's test input, with the spin control's repeat
// timer in the test's hands.
#include <QApplication>
#include <QTest>

#include <memory>
#include <string>

#include "dialog/frm_sample_size.h"
#include "numeric/result_text.h"
#include "numeric/sample_size.h"
#include "fake_timer.h"

class DialogDriver {
 public:
  DialogDriver() {
    auto timer = std::make_unique<toolkit::FakeTimer>();
    repeat = timer.get();
    form.SpinDesignEffect->UseTimer(std::move(timer));
  }

  bool Show() {
    form.ShowCentred();
    return QTest::qWaitForWindowActive(&form);
  }

  // Clicks into the box and replaces its whole text by typing.
  void TypeInto(toolkit::TEdit* box, const char* text) {
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (*text == '\0') QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
  }
  void Click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  // The spin control's halves, their shared row, and a point off the control.
  QPoint Upper() const { return {10, 5}; }
  QPoint Lower() const { return {10, 20}; }
  QPoint Off() const { return {10, -20}; }
  void SpinPress(QPoint at) { QTest::mousePress(form.SpinDesignEffect, Qt::LeftButton, {}, at); }
  void SpinMove(QPoint at) { QTest::mouseMove(form.SpinDesignEffect, at); }
  void SpinRelease(QPoint at) { QTest::mouseRelease(form.SpinDesignEffect, Qt::LeftButton, {}, at); }
  void SpinClick(QPoint at, int times = 1) {
    for (int i = 0; i < times; ++i) {
      SpinPress(at);
      SpinRelease(at);
    }
  }
  void SpinDoubleClick(QPoint at) {
    SpinPress(at);
    SpinRelease(at);
    SpinPress(at);
    QTest::mouseDClick(form.SpinDesignEffect, Qt::LeftButton, {}, at);
    SpinRelease(at);
  }

  std::string Result() const { return form.EditSampleSize->Text(); }
  std::string DesignEffect() const { return form.EditDesignEffect->Text(); }

  // What the numeric core gives for the texts beside the result box (faults propagate).
  std::string Expected() const {
    numeric::StringResultText result;
    numeric::CalculateSampleSize(form.EditPopulationSize->Text(), form.EditEstimatedPrevalence->Text(),
                                 form.EditMaximumError->Text(), form.EditDesignEffect->Text(), result);
    return result.Text();
  }

  TFrmSampleSize form;
  toolkit::FakeTimer* repeat;
};
