// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>

#define R_NO_REMAP
#include <Rinternals.h>

namespace prevalencesize {

// One argument of a calculation as the texts it gives row by row, recycled: a
// character element as typed; a number as the shortest text that reads back as the
// same double ("0.1", "1e+30"), or in plain digits for a whole-number argument
// ("1000000"). NA, NaN and infinities have no text.
class InputColumn {
 public:
  // `vector` is character, double, integer or logical (all NA), of length 1 or more;
  // `name` is the argument's name in messages.
  InputColumn(SEXP vector, std::string_view name, bool wholeNumber);

  // The text of `row`, valid until the next call; false when it has none, with the
  // reason in `problem` ("population is missing (NA)").
  bool Text(R_xlen_t row, std::string_view& text, std::string& problem);

  // The same text in every row.
  bool Constant() const { return length_ == 1; }
  std::string_view Name() const { return name_; }

 private:
  bool NumberText(double value, std::string_view& text, std::string& problem);
  bool Missing(const char* what, std::string& problem) const;

  SEXP vector_;
  int type_;
  R_xlen_t length_;
  std::string_view name_;
  bool wholeNumber_;
  // Room for any double in plain digits (up to 309) or shortest form.
  std::array<char, 400> digits_{};
};

}  // namespace prevalencesize
