// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/notify_event.h"
#include "toolkit/spin_button.h"

// The one window of the program: the inputs of a sample-size calculation, the design
// effect with its arrows, the result, and the two push buttons.
class TFrmSampleSize : public toolkit::TForm {
 public:
  using TObject = toolkit::TObject;

  TFrmSampleSize();

  // Controls, in the order in which they are created (later ones lie above).
  toolkit::TLabel* LblPopulationSize;
  toolkit::TLabel* LblEstimatedPrevalence;
  toolkit::TLabel* LblMaximumError;
  toolkit::TLabel* LblDesignEffect;
  toolkit::TLabel* LblSampleSize;
  toolkit::TEdit* EditPopulationSize;
  toolkit::TEdit* EditEstimatedPrevalence;
  toolkit::TEdit* EditMaximumError;
  toolkit::TButton* BtnCalculate;
  toolkit::TButton* BtnQuit;
  toolkit::TSpinButton* SpinDesignEffect;
  toolkit::TEdit* EditDesignEffect;
  toolkit::TEdit* EditSampleSize;

  // Event handlers.
  void BtnCalculateClick(TObject* Sender);
  void BtnQuitClick(TObject* Sender);
  void SpinDesignEffectUpClick(TObject* Sender);
  void SpinDesignEffectDownClick(TObject* Sender);
  void EditPopulationSizeChange(TObject* Sender);
  void EditEstimatedPrevalenceChange(TObject* Sender);
  void EditMaximumErrorChange(TObject* Sender);
  void EditDesignEffectChange(TObject* Sender);
};

// The dialog, once the application has created it.
extern TFrmSampleSize* FrmSampleSize;
