// SPDX-License-Identifier: MIT
#include "dialog/frm_sample_size.h"

using toolkit::Bind;
using toolkit::TButton;
using toolkit::TColor;
using toolkit::TEdit;
using toolkit::TFont;
using toolkit::TLabel;
using toolkit::TSpinButton;

// The constructor below does not set this pointer, so it stays null until something else assigns
// it.
TFrmSampleSize* FrmSampleSize = nullptr;

namespace {

// kFormFont is given to the form itself. Only the population label gets kLabelFont in the
// constructor; the four edit boxes get kEditFont.
const TFont kFormFont{.name = "System", .height = 13, .bold = false, .color = TColor::WindowText};
const TFont kLabelFont{.name = "System", .height = 13, .bold = true, .color = TColor::Black};
const TFont kEditFont{.name = "Courier New", .height = 16, .bold = true, .color = TColor::Black};

}  // namespace

// The constructor creates each control, places it in the 408 × 187 client area, binds its handler,
// and calls Loaded() only after all of that is done. The rows lie 36 px apart (8, 44, 80, 116,
// 152), and each label sits 4 px lower than its box.
TFrmSampleSize::TFrmSampleSize() {
  SetCaption("Sample Size Calculation for X-Sectional Surveys");
  SetClientSize(408, 187);
  SetFont(kFormFont);

  LblPopulationSize = new TLabel(*this);
  // Every label ends at x = 182 (here 73 + 109, and 10 + 172 for the next). The captions are
  // therefore right-aligned, 6 px short of the boxes at 188.
  LblPopulationSize->SetBounds(73, 12, 109, 16);
  LblPopulationSize->SetCaption("Population size :");
  LblPopulationSize->SetFont(kLabelFont);

  LblEstimatedPrevalence = new TLabel(*this);
  LblEstimatedPrevalence->SetBounds(10, 48, 172, 16);
  LblEstimatedPrevalence->SetCaption("Estimated prevalence (%) :");

  LblMaximumError = new TLabel(*this);
  LblMaximumError->SetBounds(52, 84, 130, 16);
  LblMaximumError->SetCaption("Maximum error (%) :");

  LblDesignEffect = new TLabel(*this);
  LblDesignEffect->SetBounds(88, 120, 94, 16);
  LblDesignEffect->SetCaption("Design Effect :");

  LblSampleSize = new TLabel(*this);
  LblSampleSize->SetBounds(92, 156, 90, 16);
  LblSampleSize->SetCaption("Sample Size :");

  EditPopulationSize = new TEdit(*this);
  EditPopulationSize->SetBounds(188, 8, 110, 26);
  // The initial text is set before OnChange is bound, so setting it does not run the handler that
  // empties the result.
  EditPopulationSize->SetText("5000");
  EditPopulationSize->SetFont(kEditFont);
  // The tab order runs 0 to 5 through the three inputs, the spin control, Calculate and Quit. The
  // design-effect and result boxes, 6 and 7, have no tab stop.
  EditPopulationSize->SetTabOrder(0);
  EditPopulationSize->OnChange = Bind(this, &TFrmSampleSize::EditPopulationSizeChange);

  EditEstimatedPrevalence = new TEdit(*this);
  EditEstimatedPrevalence->SetBounds(188, 44, 110, 26);
  EditEstimatedPrevalence->SetText("2");
  EditEstimatedPrevalence->SetFont(kEditFont);
  EditEstimatedPrevalence->SetTabOrder(1);
  EditEstimatedPrevalence->OnChange = Bind(this, &TFrmSampleSize::EditEstimatedPrevalenceChange);

  EditMaximumError = new TEdit(*this);
  EditMaximumError->SetBounds(188, 80, 110, 26);
  EditMaximumError->SetText("0.5");
  EditMaximumError->SetFont(kEditFont);
  EditMaximumError->SetTabOrder(2);
  EditMaximumError->OnChange = Bind(this, &TFrmSampleSize::EditMaximumErrorChange);

  BtnCalculate = new TButton(*this);
  BtnCalculate->SetBounds(308, 8, 89, 33);
  BtnCalculate->SetCaption("Calculate");
  BtnCalculate->SetTabOrder(4);
  BtnCalculate->OnClick = Bind(this, &TFrmSampleSize::BtnCalculateClick);

  BtnQuit = new TButton(*this);
  BtnQuit->SetBounds(308, 48, 89, 33);
  BtnQuit->SetCaption("Quit");
  BtnQuit->SetTabOrder(5);
  BtnQuit->OnClick = Bind(this, &TFrmSampleSize::BtnQuitClick);

  SpinDesignEffect = new TSpinButton(*this);
  // The box created next spans x 188 to 278, so it overlaps this spin control by 2 px and lies
  // above it.
  SpinDesignEffect->SetBounds(276, 116, 20, 26);
  // Its up and down arrows are the spin control's own.
  SpinDesignEffect->SetTabOrder(3);
  SpinDesignEffect->SetAccessibleHalfNames("Design effect up", "Design effect down");
  SpinDesignEffect->OnUpClick = Bind(this, &TFrmSampleSize::SpinDesignEffectUpClick);
  SpinDesignEffect->OnDownClick = Bind(this, &TFrmSampleSize::SpinDesignEffectDownClick);

  EditDesignEffect = new TEdit(*this);
  EditDesignEffect->SetBounds(188, 116, 90, 26);
  EditDesignEffect->SetText("1.0");
  EditDesignEffect->SetFont(kEditFont);
  EditDesignEffect->SetTabOrder(6);
  EditDesignEffect->SetTabStop(false);
  // With its box disabled, the design effect changes only through the spin arrows. Their handlers
  // replace the text with StepDesignEffectUp or StepDesignEffectDown of the current text.
  EditDesignEffect->SetEnabled(false);
  EditDesignEffect->OnChange = Bind(this, &TFrmSampleSize::EditDesignEffectChange);

  EditSampleSize = new TEdit(*this);
  EditSampleSize->SetBounds(188, 152, 110, 26);
  EditSampleSize->SetFont(kEditFont);
  EditSampleSize->SetTabOrder(7);
  EditSampleSize->SetTabStop(false);
  // The result box is written only by BtnCalculateClick, through EditResultText, and each OnChange
  // handler empties it.
  EditSampleSize->SetEnabled(false);

  // Each label names the box beside it.
  LblPopulationSize->SetFocusControl(*EditPopulationSize);
  LblEstimatedPrevalence->SetFocusControl(*EditEstimatedPrevalence);
  LblMaximumError->SetFocusControl(*EditMaximumError);
  LblDesignEffect->SetFocusControl(*EditDesignEffect);
  LblSampleSize->SetFocusControl(*EditSampleSize);

  Loaded();
}
