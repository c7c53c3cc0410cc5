// SPDX-License-Identifier: MIT
#include "input_column.h"

#include <charconv>
#include <cmath>

namespace prevalencesize {

namespace {

// A string's text in UTF-8, so that a text the calculation repeats in a message keeps
// its characters. An ASCII text, nearly every one, is taken as it is without asking R.
// R's strings end in NUL and hold none before it.
std::string_view Utf8Text(SEXP string) {
  const char* const bytes = R_CHAR(string);
  std::size_t length = 0;
  unsigned char high = 0;
  for (; bytes[length] != '\0'; ++length) high |= static_cast<unsigned char>(bytes[length]);
  if (high < 0x80) return std::string_view(bytes, length);
  return Rf_translateCharUTF8(string);
}

}  // namespace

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
      text = Utf8Text(element);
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
