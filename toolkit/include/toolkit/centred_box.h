// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>

#include <optional>

#include "toolkit/centre_gravity.h"

namespace toolkit {

// A message box that places itself, frame included, centred over its parent window (or
// the primary screen when it has none) once its size is final, just before it first
// appears (placement.h); so it never moves once shown.
class CentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // From the end of the show event, where the box's size is final, until it is mapped.
  std::optional<CentreGravityHold> hold_;
};

}  // namespace toolkit
