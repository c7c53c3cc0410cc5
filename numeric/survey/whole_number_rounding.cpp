// SPDX-License-Identifier: MIT
#include "numeric/whole_number_rounding.h"

#include "numeric/round_to_integer.h"
#include "numeric/round_up_to_integer.h"

namespace numeric {

// Matching is exact and case-sensitive, so "Up" or " up" gives empty.
std::optional<WholeNumberRounding> FindWholeNumberRounding(std::string_view name) {
  if (name == "nearest") return WholeNumberRounding::kNearest;
  if (name == "up") return WholeNumberRounding::kUp;
  return std::nullopt;
}

// Every value other than kUp is named "nearest".
std::string_view NameOf(WholeNumberRounding rounding) {
  return rounding == WholeNumberRounding::kUp ? "up" : "nearest";
}

// Both roundings raise EInvalidOp rather than return a value outside the 32-bit range.
std::int32_t MakeWhole(Extended x, WholeNumberRounding rounding) {
  return rounding == WholeNumberRounding::kUp ? RoundUpToInteger(x) : RoundToInteger(x);
}

}  // namespace numeric
