// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/font.h"

namespace toolkit {

class TControl;

// A form: a top-level window with a fixed dialog frame (title bar with a close box only,
// not resizable, window menu with Move and Close), laid out at the design density and
// scaled as a whole to the screen's text metrics while it is built.
class TForm : public QWidget {
 public:
  TForm();
  ~TForm() override;

  void SetCaption(std::string_view caption);
  void SetClientSize(int width, int height);
  void SetFont(const TFont& font);

  // Shows the form centred on the primary screen, activated, with the keyboard focus on
  // the first control of the tab order.
  void ShowCentred();
  // Closes the form, however that is asked for (this call, the frame's close box, the
  // window menu, Alt+F4, the window manager). Asks nothing; OnClose is told.
  void Close();
  std::function<void()> OnClose;

  // The form's density in pixels per inch, as the screen reports it to the window system's
  // device-independent coordinates (so any scaling of its own is not applied twice).
  static int ScreenDensity();

  // Moves the keyboard focus to the next (or previous) control of the tab order that can
  // take it, wrapping around at the ends.
  void SelectNext(const TControl& from, bool forward);

 protected:
  // Ends building: applies the design density, then the text-height scaling and the
  // controls' own sizing, then the tab order. Called once, at the end of the description.
  void Loaded();

  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  friend class TControl;
  void InsertControl(TControl& control);
  std::vector<TControl*> TabOrdered() const;
  void ApplyTabOrder();
  // Places the form centred on the primary screen with a frame of the given widths
  // around it, or of widths not known (placement.h); true where the window manager is to
  // be asked to centre the frame on the client area (CenterGravity).
  bool CentreWithFrame(const std::optional<QMargins>& frame);
  void FocusFirstControl();

  std::vector<TControl*> controls_;
  TFont font_;
  QSize clientSize_;
  bool shown_ = false;
  bool activated_ = false;
};

}  // namespace toolkit
