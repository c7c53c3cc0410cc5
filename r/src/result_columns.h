// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "calc/output_columns.h"
#include "calc/survey_outcome.h"
#include "text_cache.h"

#define R_NO_REMAP
#include <Rinternals.h>

namespace prevalencesize {

// The added columns of a calculation as R vectors of one element a row: whole numbers
// as integers (sample_size, ...) or as doubles where they may pass R's integer range
// (total, invite), shown texts as character; and `result`, the text of the
// calculation's main column as the batch writes it.
class ResultColumns {
 public:
  ResultColumns() = default;
  ~ResultColumns();
  ResultColumns(const ResultColumns&) = delete;
  ResultColumns& operator=(const ResultColumns&) = delete;

  // Allocates the vectors of `possible` and of `result`'s texts, kept from the garbage
  // collector while this object lives. Calls R.
  void Allocate(calc::ColumnSet possible, calc::Column result, R_xlen_t rows);

  // Writes the row's cells: numbers only where the row `finished`, and an empty text
  // as NA, but the fault and the result as they are. Calls R.
  void Write(R_xlen_t row, const calc::SurveyOutcome& outcome, bool finished);

  // The named list of the columns of `shown` (a part of the possible ones) with
  // `result` before `fault`. Calls R.
  SEXP Answer(calc::ColumnSet shown) const;

 private:
  calc::ColumnSet possible_;
  calc::Column result_ = calc::Column::kSampleSize;
  std::array<SEXP, calc::kColumnCount> vectors_{};
  SEXP resultTexts_ = nullptr;
  SEXP holder_ = nullptr;  // a list of them all, preserved
  TextCache texts_;
};

}  // namespace prevalencesize
