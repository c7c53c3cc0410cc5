// SPDX-License-Identifier: MIT
#include "result_columns.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <string>

namespace prevalencesize {

namespace {

using calc::Column;

// Counts of people fit R's integers. total and invite are written as doubles because they may pass
// that range. Every other column, including the fault and the text columns, becomes character.
SEXPTYPE VectorType(Column column) {
  switch (column) {
    case Column::kEffectiveSampleSize:
    case Column::kSampleSize:
    case Column::kClustersNeeded:
    case Column::kPerCluster:
      return INTSXP;
    case Column::kTotal:
    case Column::kInvite:
      return REALSXP;
    default:
      return STRSXP;
  }
}

// The whole number a cell holds, when it holds one.
bool WholeNumber(const std::string& cell, std::int64_t& value) {
  // from_chars has to consume the whole cell. "1880" gives true with 1880, while "ERROR", " 5",
  // "1e3" and "" give false.
  const char* const end = cell.data() + cell.size();
  const auto read = std::from_chars(cell.data(), end, value);
  return !cell.empty() && read.ec == std::errc() && read.ptr == end;
}

// An unfinished row, a text that is not a whole number, or a value outside (INT_MIN, INT_MAX]
// gives NA. For example, "3000000000" becomes NA here, and its text stays readable in `result`.
void WriteInteger(SEXP vector, R_xlen_t row, const std::string& cell, bool finished) {
  std::int64_t value = 0;
  // R's NA is INT_MIN: a size of INT_MIN stays NA, with its text in `result`.
  const bool fits = finished && WholeNumber(cell, value) && value > INT_MIN && value <= INT_MAX;
  INTEGER(vector)[row] = fits ? static_cast<int>(value) : NA_INTEGER;
}

void WriteDouble(SEXP vector, R_xlen_t row, const std::string& cell, bool finished) {
  std::int64_t value = 0;
  // There is no range check: any int64 converts to double. An unfinished row or a non-numeric cell
  // gives NA_REAL.
  REAL(vector)[row] = finished && WholeNumber(cell, value) ? static_cast<double>(value) : NA_REAL;
}

}  // namespace

ResultColumns::~ResultColumns() {
  // holder_ is still null when Allocate never ran. Releasing it frees every vector it holds in one
  // step.
  if (holder_ != nullptr) R_ReleaseObject(holder_);
}

void ResultColumns::Allocate(calc::ColumnSet possible, Column result, R_xlen_t rows) {
  possible_ = possible;
  result_ = result;
  texts_ = TextCache(static_cast<std::size_t>(rows));
  // There is one slot for each column, plus a last slot for the result texts. Columns outside
  // `possible` stay NULL in holder_ and in vectors_.
  holder_ = Rf_allocVector(VECSXP, static_cast<R_xlen_t>(calc::kColumnCount) + 1);
  // From here on, each vector lives only through holder_. vectors_ and resultTexts_ are plain
  // pointers into it, valid until the destructor releases holder_.
  R_PreserveObject(holder_);
  possible.ForEach([&](Column column) {
    const auto index = static_cast<std::size_t>(column);
    // Each new vector is stored in the preserved holder before the next allocation, so the garbage
    // collector cannot take it in between.
    vectors_[index] = Rf_allocVector(VectorType(column), rows);
    SET_VECTOR_ELT(holder_, static_cast<R_xlen_t>(index), vectors_[index]);
  });
  resultTexts_ = Rf_allocVector(STRSXP, rows);
  SET_VECTOR_ELT(holder_, static_cast<R_xlen_t>(calc::kColumnCount), resultTexts_);
}

void ResultColumns::Write(R_xlen_t row, const calc::SurveyOutcome& outcome, bool finished) {
  // The stored vector's R type, not the column, picks the conversion, so VectorType is the one
  // place that decides it.
  possible_.ForEach([&](Column column) {
    const SEXP vector = vectors_[static_cast<std::size_t>(column)];
    const std::string& cell = outcome.Cell(column);
    switch (TYPEOF(vector)) {
      case INTSXP:
        WriteInteger(vector, row, cell, finished);
        break;
      case REALSXP:
        WriteDouble(vector, row, cell, finished);
        break;
      default: {
        // The main column holds "ERROR" where the row has no margin: that is for `result`.
        const bool missing = column != Column::kFault && (cell.empty() || (column == result_ && !finished));
        SET_STRING_ELT(vector, row, missing ? NA_STRING : texts_.String(cell));
        break;
      }
    }
  });
  // This is written for every row, finished or not. An empty text becomes R's blank string through
  // the cache.
  SET_STRING_ELT(resultTexts_, row, texts_.String(outcome.Cell(result_)));
}

SEXP ResultColumns::Answer(calc::ColumnSet shown) const {
  // One more slot than `shown` has, for `result`, which `add` places just before `fault`.
  int count = 1;
  shown.ForEach([&count](Column) { ++count; });
  const SEXP answer = PROTECT(Rf_allocVector(VECSXP, count));
  const SEXP names = PROTECT(Rf_allocVector(STRSXP, count));
  R_xlen_t at = 0;
  const auto add = [&](std::string_view name, SEXP vector) {
    SET_VECTOR_ELT(answer, at, vector);
    // This allocates, which is why answer and names stay protected until the end.
    SET_STRING_ELT(names, at, Rf_mkCharLenCE(name.data(), static_cast<int>(name.size()), CE_UTF8));
    ++at;
  };
  shown.ForEach([&](Column column) {
    if (column == Column::kFault) add("result", resultTexts_);
    add(calc::ColumnName(column), vectors_[static_cast<std::size_t>(column)]);
  });
  Rf_setAttrib(answer, R_NamesSymbol, names);
  UNPROTECT(2);
  return answer;
}

}  // namespace prevalencesize
