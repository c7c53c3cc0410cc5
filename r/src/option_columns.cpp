// SPDX-License-Identifier: MIT
#include "option_columns.h"

#include <stdexcept>

namespace prevalencesize {

namespace {

// The options whose values are counts, written in plain digits when given as numbers.
bool TakesWholeNumber(std::string_view name) {
  // These counts get fixed notation from numbers, so 1e6 reads as 1000000.
  return name == "cluster_size" || name == "clusters" || name == "decimals";
}

// Linear search of kOptionInputs; a name matching no option throws invalid_argument, which the
// constructor does not catch.
const calc::OptionInput& OptionNamed(std::string_view name) {
  for (const calc::OptionInput& input : calc::kOptionInputs) {
    if (OptionName(input) == name) return input;
  }
  throw std::invalid_argument("no option " + std::string(name));
}

}  // namespace

std::string_view OptionName(const calc::OptionInput& input) {
  // An option without a column drops its first two characters, the leading "--".
  return input.column.empty() ? input.option.substr(2) : input.column;
}

OptionColumns::OptionColumns(SEXP arguments) {
  const SEXP names = Rf_getAttrib(arguments, R_NamesSymbol);
  for (R_xlen_t i = 0; i < XLENGTH(arguments); ++i) {
    const SEXP values = VECTOR_ELT(arguments, i);
    if (Rf_isNull(values)) continue;
    const calc::OptionInput& input = OptionNamed(R_CHAR(STRING_ELT(names, i)));
    // Only non-NULL arguments are kept, in list order, so Read reports the first problem in that
    // order.
    given_.push_back({&input, InputColumn(values, OptionName(input), TakesWholeNumber(OptionName(input)))});
  }
}

bool OptionColumns::Constant() const {
  for (const Given& option : given_) {
    // With no option given at all, the arguments count as constant.
    if (!option.texts.Constant()) return false;
  }
  return true;
}

void OptionColumns::Read(R_xlen_t row, calc::PlanningOptions& options, std::string& problem) {
  for (Given& option : given_) {
    std::string_view text;
    if (!option.texts.Text(row, text, missing_)) {
      // missing_ holds the reason; swapping it into an empty problem reuses its buffer, while any
      // later missing value is dropped.
      if (problem.empty()) problem.swap(missing_);
      continue;
    }
    if (text.empty()) continue;
    if (problem.empty()) {
      problem = option.input->read(text, options);
    } else {
      option.input->read(text, options);  // for the columns it adds; its problem comes second
    }
  }
}

}  // namespace prevalencesize
