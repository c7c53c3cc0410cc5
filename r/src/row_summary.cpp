// SPDX-License-Identifier: MIT
#include "row_summary.h"

namespace prevalencesize {

// Rows arrive 0-based and are stored 1-based. Only the first is kept, so unfinished rows 4 and 9
// give unfinished_ 2 and firstUnfinished_ 5.
void RowSummary::NoteUnfinished(R_xlen_t row) {
  if (unfinished_ == 0) firstUnfinished_ = static_cast<double>(row) + 1;
  ++unfinished_;
}

// Only the first such row's warning text is kept. Later rows only add to the count.
void RowSummary::NoteDesignEffect(R_xlen_t row, std::string_view warning) {
  if (designEffectRows_ == 0) {
    firstDesignEffect_ = static_cast<double>(row) + 1;
    designEffectWarning_.assign(warning);
  }
  ++designEffectRows_;
}

SEXP RowSummary::Answer(SEXP columns) const {
  // The empty string ends the name list for Rf_mkNamed, giving six elements.
  const char* names[] = {"columns",           "unfinished",          "first_unfinished",
                         "design_effect_rows", "first_design_effect", "design_effect_warning",
                         ""};
  // `columns` is protected because Rf_mkNamed and every Rf_ScalarReal below allocate.
  PROTECT(columns);
  const SEXP answer = PROTECT(Rf_mkNamed(VECSXP, names));
  SET_VECTOR_ELT(answer, 0, columns);
  SET_VECTOR_ELT(answer, 1, Rf_ScalarReal(unfinished_));
  SET_VECTOR_ELT(answer, 2, Rf_ScalarReal(firstUnfinished_));
  SET_VECTOR_ELT(answer, 3, Rf_ScalarReal(designEffectRows_));
  SET_VECTOR_ELT(answer, 4, Rf_ScalarReal(firstDesignEffect_));
  SET_VECTOR_ELT(answer, 5,
                 Rf_ScalarString(Rf_mkCharLenCE(designEffectWarning_.data(),
                                                static_cast<int>(designEffectWarning_.size()), CE_UTF8)));
  UNPROTECT(2);
  return answer;
}

}  // namespace prevalencesize
