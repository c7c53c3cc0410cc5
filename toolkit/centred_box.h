// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>

namespace toolkit {

// A message box that places itself, frame included, centred over its parent window (or
// the primary screen when it has none) once its size is final, just before it first
// appears; so it never moves once shown.
class CentredMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace toolkit
