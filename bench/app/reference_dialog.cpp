// SPDX-License-Identifier: MIT
// The reference for the dialog program's start-up benchmark: a bare Qt Widgets program with
// thirteen plain widgets bearing the dialog's texts, in a window of the same size, with Qt's
// default style and font and nothing else.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Sample Size Calculation for X-Sectional Surveys"));
  window.setFixedSize(408, 187);
  const char* const labels[] = {"Population size :", "Estimated prevalence (%) :", "Maximum error (%) :",
                                "Design Effect :", "Sample Size :"};
  const char* const texts[] = {"5000", "2", "0.5", "1.0", ""};
  for (int row = 0; row < 5; ++row) {
    (new QLabel(QString::fromLatin1(labels[row]), &window))->setGeometry(10, 12 + 36 * row, 172, 16);
    (new QLineEdit(QString::fromLatin1(texts[row]), &window))->setGeometry(188, 8 + 36 * row, 110, 26);
  }
  (new QPushButton(QStringLiteral("Calculate"), &window))->setGeometry(308, 8, 89, 33);
  (new QPushButton(QStringLiteral("Quit"), &window))->setGeometry(308, 48, 89, 33);
  (new QWidget(&window))->setGeometry(276, 116, 20, 26);
  window.show();
  return QApplication::exec();
}
