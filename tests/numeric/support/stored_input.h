// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "numeric/parse_decimal.h"
#include "numeric/sample_size_formula.h"
#include "numeric/six_byte_real.h"

namespace testing_support {

// A typed input as a calculation holds it: parsed, then stored as a six-byte real.
inline numeric::SixByteReal Stored(std::string_view text) {
  return numeric::ToSixByteReal(numeric::ParseDecimal(text).value);
}

inline numeric::Extended StoredValue(std::string_view text) { return numeric::ToExtended(Stored(text)); }

// The four inputs of a calculation from their texts.
inline numeric::SampleSizeInputs StoredInputs(std::string_view population, std::string_view prevalence,
                                              std::string_view maximumError, std::string_view designEffect = "1.0") {
  return {Stored(population), Stored(prevalence), Stored(maximumError), Stored(designEffect)};
}

}  // namespace testing_support
