// SPDX-License-Identifier: MIT
// The application's fault box, and faults reaching it from wherever a control's handling
// of a window message raised them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/capture.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/handler_entry.h"
#include "toolkit/out_of_resources.h"

namespace toolkit {
namespace {

// What the box showed, read while it was up (from its own loop); it is then dismissed with
// its OK button.
struct SeenBox {
  // Set only when a modal message box was found, so each caller asserts on it before trusting the
  // other fields, which keep their defaults otherwise.
  bool shown = false;
  QString caption;
  QString text;
  QStringList buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::WindowModality modality = Qt::NonModal;
  QWidget* owner = nullptr;
};

// The zero-delay timer is queued before raise() runs, and the box's exec() runs a nested event
// loop that fires it while the box is up. The lambda reads the box there and clicks OK, which lets
// exec() return and raise() finish. The box is read only if raise() reaches an event loop, as
// showing the box does.
SeenBox ShowAndRead(const std::function<void()>& raise) {
  SeenBox seen;
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen.shown = true;
    seen.caption = box->windowTitle();
    seen.text = box->text();
    // Mnemonic ampersands are removed, so the comparison is against the plain "OK" whatever
    // accelerator the style adds.
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text().remove('&');
    seen.icon = box->icon();
    seen.modality = box->windowModality();
    seen.owner = box->parentWidget();
    // Clicking OK is what ends the box's exec(); the caller's raise() stays blocked in the modal
    // loop until the box closes.
    box->button(QMessageBox::Ok)->click();
  });
  raise();
  return seen;
}

class MessageFault final : public fault::Fault {
 public:
  explicit MessageFault(std::string message) : Fault(std::move(message)) {}
  const char* ClassName() const noexcept override { return "MessageFault"; }
};

struct FullStopCase {
  const char* message;
  const char* shown;
};

// The cases fit one rule: a full stop is added only when the message's last byte has a code above
// the full stop's. Letters, digits, '/' and a UTF-8 lead byte get one. '.', ')', space, ',' and
// '-' do not, and an empty message stays empty.
TEST(FaultBox, ShowsTheMessageByTheFullStopRuleUnderTheProgramTitleWithOneOkButton) {
  const FullStopCase cases[] = {
      {"Floating point division by zero", "Floating point division by zero."},
      {"Ends with a digit 7", "Ends with a digit 7."},
      {"Already ends.", "Already ends."},
      {"Ends with (parenthesis)", "Ends with (parenthesis)"},
      {"Ends with a space ", "Ends with a space "},
      {"Ends with a comma,", "Ends with a comma,"},
      {"Ends with a hyphen-", "Ends with a hyphen-"},
      {"Ends with a slash/", "Ends with a slash/."},  // '/' is 47, above the full stop
      {"Ends in \xc3\xbc", "Ends in \xc3\xbc."},      // a multi-byte character counts as above
      {"", ""},
  };
  for (const FullStopCase& c : cases) {
    // ShowException takes the text from FaultMessage and passes it through fault::WithFullStop, so
    // this checks that path rather than the fault's raw message.
    const SeenBox seen = ShowAndRead([&] { Application->ShowException(MessageFault(c.message)); });
    ASSERT_TRUE(seen.shown) << c.message;
    EXPECT_EQ(seen.text, QString::fromUtf8(c.shown));
    // The caption is the title DeriveProgramTitle makes from the running binary's path, cut to 255
    // characters; a lower-case name with no full stop comes through unchanged.
    EXPECT_EQ(seen.caption, "toolkit_widgets_test");
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    // ShowException sets application modality before exec(), so the box blocks every window and
    // not only its owner.
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
  }
}

// A fault raised in a handler, as the controls fire their events.
template <class Fault>
void RaiseInHandler(const Fault& fault) {
  // The sender is null and the handler ignores it. A box appearing shows that Fire reports a fault
  // thrown by its handler instead of letting it leave.
  Fire([&](TObject*) { throw fault; }, nullptr);
}

// A widget whose own handling of an event raises a fault, outside any handler.
class FaultyWidget : public QWidget {
 protected:
  // event() runs from QApplication::notify, so this throw is caught by GuardedApplication::notify,
  // which reports it, and not by any handler entry.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw MessageFault("Raised by the widget itself");
    return QWidget::event(event);
  }
};

struct ReachCase {
  const char* where;
  std::function<void()> raise;
  const char* shown;
};

TEST(FaultBox, ReceivesFaultsOfEveryKindFromHandlersAndFromAControlsOwnHandlingOfAnEvent) {
  FaultyWidget widget;
  const ReachCase cases[] = {
      {"a fault in a handler", [] { RaiseInHandler(MessageFault("Raised in a handler")); }, "Raised in a handler."},
      {"the toolkit's own fault in a handler", [] { RaiseInHandler(EOutOfResources()); },
       "Not enough timers available."},
      {"another exception in a handler", [] { RaiseInHandler(std::runtime_error("Some other failure")); },
       "Some other failure."},
      {"a fault in a control's own handling of an event",
       [&widget] {
         // sendEvent delivers synchronously through notify, so the throw, its report and the box
         // all happen inside this call, while ShowAndRead's timer is still waiting.
         QEvent event(QEvent::User);
         QApplication::sendEvent(&widget, &event);
       },
       "Raised by the widget itself."},
  };
  for (const ReachCase& c : cases) {
    const SeenBox seen = ShowAndRead(c.raise);
    ASSERT_TRUE(seen.shown) << c.where;
    EXPECT_EQ(seen.text, c.shown) << c.where;
  }
}

// Fails its check with a fault, as a calculation does on inputs it cannot take.
void Check(bool holds) {
  if (!holds) throw MessageFault("The check failed");
}

TEST(FaultBox, AFaultEndsItsHandlerWhereItArisesAndTheNextEventIsHandledAsUsual) {
  std::vector<std::string> steps;
  // The check sits between the two steps, so the steps recorded show exactly where a fault left
  // the handler.
  const auto handler = [&steps](TObject* sender) {
    const std::string name = sender->objectName().toStdString();
    steps.push_back(name + " begins");
    Check(name != "faulty");
    steps.push_back(name + " ends");
  };
  QObject faulty, next;
  faulty.setObjectName("faulty");
  next.setObjectName("next");
  // Both fires run inside one ShowAndRead; only the first raises, so one box appears and the timer
  // reads that one.
  const SeenBox seen = ShowAndRead([&] {
    Fire(handler, &faulty);
    Fire(handler, &next);
  });
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.text, "The check failed.");
  // "faulty ends" is absent because the throw left the handler at Check. Both "next" steps show
  // that Fire returned normally after reporting and the next call ran in full.
  EXPECT_EQ(steps, (std::vector<std::string>{"faulty begins", "next begins", "next ends"}));
}

class Holder final : public TCaptureHolder {
 public:
  // It records whether a modal widget was already up at the moment of the cancel.
  void CancelMode() override { boxUpWhenCancelled = QApplication::activeModalWidget() != nullptr; ++cancels; }
  int cancels = 0;
  // Starts true, so the later false proves a cancel ran with no box showing.
  bool boxUpWhenCancelled = true;
};

TEST(FaultBox, TellsTheHolderOfTheMouseToGiveItUpBeforeTheBoxIsShown) {
  Holder holder;
  // ShowException calls CancelCapture before building the box, which is what reaches this holder.
  SetCapture(&holder);
  const auto raise = [] { RaiseInHandler(MessageFault("Overflow")); };
  ASSERT_TRUE(ShowAndRead(raise).shown);
  EXPECT_EQ(holder.cancels, 1);
  EXPECT_FALSE(holder.boxUpWhenCancelled);
  // A second fault finds no holder, so CancelMode is not called again.
  ASSERT_TRUE(ShowAndRead(raise).shown);
  EXPECT_EQ(holder.cancels, 1);  // released by the first cancel
}

class TwoBoxForm : public TForm {
 public:
  TwoBoxForm() {
    SetClientSize(200, 80);
    SetFont({.name = "System", .height = 13});
    first = new TEdit(*this);
    first->SetBounds(8, 8, 100, 26);
    first->SetTabOrder(0);
    second = new TEdit(*this);
    second->SetBounds(8, 40, 100, 26);
    // The text gives the cursor room to stand at 2 with nothing selected, so the box can be
    // checked to leave both as they were.
    second->SetText("kept");
    second->SetTabOrder(1);
    Loaded();
  }
  TEdit* first;
  TEdit* second;
};

TEST(FaultBox, IsOwnedByTheMainFormWhichIsActiveAgainAfterwardsWithTheFocusWhereItWas) {
  TwoBoxForm* form = nullptr;
  // The first form added becomes the main form. ShowException passes it as the box's parent, which
  // the owner check below relies on.
  Application->CreateForm(form);
  ASSERT_EQ(Application->MainForm(), form);
  form->ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  // ShowException saves the focused widget and restores it with ActiveWindowFocusReason; the
  // cursor and selection checks confirm that restoring focus leaves the edit's state alone.
  form->second->setFocus(Qt::MouseFocusReason);
  form->second->setCursorPosition(2);

  const SeenBox seen = ShowAndRead([] { RaiseInHandler(MessageFault("Division by zero")); });
  ASSERT_TRUE(seen.shown);
  EXPECT_EQ(seen.owner, form);
  // Activation goes through the window system and can arrive later, so the check waits for it
  // instead of reading activeWindow at once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form; }));
  EXPECT_EQ(QApplication::focusWidget(), form->second);
  EXPECT_EQ(form->second->cursorPosition(), 2);
  EXPECT_EQ(form->second->selectedText(), "");
  // Hidden so later tests in the same program do not find this form active.
  form->hide();
}

}  // namespace
}  // namespace toolkit
