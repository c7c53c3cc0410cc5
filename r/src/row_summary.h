// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#define R_NO_REMAP
#include <Rinternals.h>

namespace prevalencesize {

// What the R side warns about once for a whole call: the rows that have no result
// ("ERROR", a fault, a value or combination refused) and the rows whose design effect
// text is not a number (its value is used all the same), each with the first such row.
class RowSummary {
 public:
  void NoteUnfinished(R_xlen_t row);
  void NoteDesignEffect(R_xlen_t row, std::string_view warning);

  // list(columns, unfinished, first_unfinished, design_effect_rows, first_design_effect,
  // design_effect_warning), rows counted from 1. Calls R.
  SEXP Answer(SEXP columns) const;

 private:
  double unfinished_ = 0;
  double firstUnfinished_ = 0;
  double designEffectRows_ = 0;
  double firstDesignEffect_ = 0;
  std::string designEffectWarning_;
};

}  // namespace prevalencesize
