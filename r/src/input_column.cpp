// SPDX-License-Identifier: MIT
#include "input_column.h"

#include <charconv>
#include <cmath>

namespace prevalencesize {

InputColumn::InputColumn(SEXP vector, std::string_view name, bool wholeNumber)
    : vector_(vector), type_(TYPEOF(vector)), length_(XLENGTH(vector)), name_(name), wholeNumber_(wholeNumber) {}

bool InputColumn::Missing(const char* what, std::string& problem) const {
  problem.assign(name_);
  problem += what;
  return false;
}

bool InputColumn::NumberText(double value, std::string_view& text, std::string& problem) {
  if (std::isnan(value)) return Missing(" is not a number (NaN)", problem);
  if (std::isinf(value)) return Missing(value > 0 ? " is not finite (Inf)" : " is not finite (-Inf)", problem);
  char* const begin = digits_.data();
  const auto written = wholeNumber_ ? std::to_chars(begin, begin + digits_.size(), value, std::chars_format::fixed)
                                    : std::to_chars(begin, begin + digits_.size(), value);
  text = std::string_view(begin, static_cast<std::size_t>(written.ptr - begin));
  return true;
}

bool InputColumn::Text(R_xlen_t row, std::string_view& text, std::string& problem) {
  const R_xlen_t at = length_ == 1 ? 0 : row % length_;
  switch (type_) {
    case STRSXP: {
      const SEXP element = STRING_ELT(vector_, at);
      if (element == NA_STRING) return Missing(" is missing (NA)", problem);
      // In UTF-8, so that a text the calculation repeats in a message keeps its
      // characters; an ASCII text comes as it is. R's strings end in NUL and hold none before it.
      text = Rf_translateCharUTF8(element);
      return true;
    }
    case REALSXP: {
      const double value = REAL_RO(vector_)[at];
      if (ISNA(value)) return Missing(" is missing (NA)", problem);
      return NumberText(value, text, problem);
    }
    case INTSXP: {
      const int value = INTEGER_RO(vector_)[at];
      if (value == NA_INTEGER) return Missing(" is missing (NA)", problem);
      char* const begin = digits_.data();
      const auto written = std::to_chars(begin, begin + digits_.size(), value);
      text = std::string_view(begin, static_cast<std::size_t>(written.ptr - begin));
      return true;
    }
    default:  // logical: only NA gets here
      return Missing(" is missing (NA)", problem);
  }
}

}  // namespace prevalencesize
