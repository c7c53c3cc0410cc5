// SPDX-License-Identifier: MIT
#include "toolkit/spin_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

#include <array>

#include "toolkit/spin_button.h"

namespace toolkit {

// One half of a spin control: a push button that can be pressed.
class SpinHalfAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // The control is held through a QPointer, so once it is destroyed the interface reports itself
  // invalid and every query returns empty values instead of touching freed memory.
  SpinHalfAccessible(TSpinButton& spin, TSpinHalf half) : spin_(&spin), half_(half) {}

  bool isValid() const override { return !spin_.isNull(); }
  // A half has no object of its own; its place in the tree comes through parent(), which asks for
  // the control's interface, the SpinAccessible made by SpinFactory.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return spin_ ? spin_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(spin_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text kind) const override {
    if (!spin_ || kind != QAccessible::Name) return {};
    return spin_->AccessibleHalfName(half_);
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!spin_) return {};
    const QRect local = spin_->HalfRect(half_);
    return {spin_->mapToGlobal(local.topLeft()), local.size()};
  }
  QAccessible::Role role() const override { return QAccessible::Button; }

  // A half counts as focused only while the control has the focus and its focus mark is on that
  // half, so at most one half reads as focused.
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!spin_) return state;
    state.focusable = spin_->isEnabled();
    state.focused = spin_->hasFocus() && spin_->FocusMark() == half_;
    state.pressed = spin_->ShownPressed() == half_;
    state.disabled = !spin_->isEnabled();
    state.invisible = !spin_->isVisible();
    return state;
  }

  // Only the action interface is offered, which lets a screen reader's press action reach Click
  // for this half.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& name) override {
    if (spin_ && name == pressAction()) spin_->Click(half_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<TSpinButton> spin_;
  TSpinHalf half_;
};

namespace {

// The control as a whole: a grouping of its two halves.
class SpinAccessible final : public QAccessibleWidget {
 public:
  // Each half is registered with QAccessible, which then owns it; the id at index 0 is Up and at
  // index 1 is Down (Index), and child() and indexOfChild() follow that order.
  explicit SpinAccessible(TSpinButton& spin) : QAccessibleWidget(&spin, QAccessible::Grouping) {
    for (const TSpinHalf half : {TSpinHalf::Up, TSpinHalf::Down}) {
      auto* interface = new SpinHalfAccessible(spin, half);
      ids_[Index(half)] = QAccessible::registerAccessibleInterface(interface);
    }
  }
  // The registered halves live only as long as the grouping, so they are deleted with it.
  ~SpinAccessible() override {
    for (const QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return 2; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 || index == 1 ? QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(index)]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < 2; ++i)
      if (QAccessible::accessibleInterface(ids_[static_cast<std::size_t>(i)]) == child) return i;
    return -1;
  }
  // Both halves' rect() values are in global coordinates, as the point passed here is.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < 2; ++i)
      if (child(i)->rect().contains(x, y)) return child(i);
    return nullptr;
  }

 private:
  static std::size_t Index(TSpinHalf half) { return half == TSpinHalf::Up ? 0 : 1; }
  std::array<QAccessible::Id, 2> ids_{};
};

// Returns nullptr for any object that is not a spin control, so Qt's other factories and its
// defaults handle it.
QAccessibleInterface* SpinFactory(const QString&, QObject* object) {
  if (auto* spin = dynamic_cast<TSpinButton*>(object)) return new SpinAccessible(*spin);
  return nullptr;
}

}  // namespace

void InstallSpinAccessibility() {
  // The initializer of a function-local static runs once, so the factory is installed only on the
  // first call.
  static const bool installed = [] {
    QAccessible::installFactory(SpinFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace toolkit
