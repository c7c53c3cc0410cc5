// SPDX-License-Identifier: MIT
#include "dialog/edit_result_text.h"
#include "dialog/frm_sample_size.h"
#include "numeric/design_effect.h"
#include "numeric/sample_size.h"

void TFrmSampleSize::BtnCalculateClick(TObject*) {
  EditResultText result(*EditSampleSize);
  numeric::CalculateSampleSize(EditPopulationSize->Text(), EditEstimatedPrevalence->Text(), EditMaximumError->Text(),
                               EditDesignEffect->Text(), result);
}

void TFrmSampleSize::BtnQuitClick(TObject*) { Close(); }

void TFrmSampleSize::SpinDesignEffectUpClick(TObject*) {
  EditDesignEffect->SetText(numeric::StepDesignEffectUp(EditDesignEffect->Text()));
}

void TFrmSampleSize::SpinDesignEffectDownClick(TObject*) {
  EditDesignEffect->SetText(numeric::StepDesignEffectDown(EditDesignEffect->Text()));
}

// Any change of an input or of the design effect empties the result: a result shown always
// belongs to the texts beside it.
void TFrmSampleSize::EditPopulationSizeChange(TObject*) { EditSampleSize->SetText(""); }
void TFrmSampleSize::EditEstimatedPrevalenceChange(TObject*) { EditSampleSize->SetText(""); }
void TFrmSampleSize::EditMaximumErrorChange(TObject*) { EditSampleSize->SetText(""); }
void TFrmSampleSize::EditDesignEffectChange(TObject*) { EditSampleSize->SetText(""); }
