// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "numeric/format_integer.h"
#include "numeric/limit_length.h"
#include "numeric/parse_decimal.h"
#include "numeric/result_text.h"
#include "numeric/sample_size.h"
#include "numeric/sample_size_formula.h"

namespace numeric {

// The text side of a sample-size calculation, shared by every calculation on the
// dialog's four texts so that all of them read, mark and fault alike. Inline, so
// that sharing costs the dialog's calculation no calls.

namespace sample_size_texts {

inline constexpr std::size_t kResultLength = 10;

// Parses and stores one typed input; the store comes first, so a value beyond the
// six-byte range faults even when its text is rejected.
inline SixByteReal StoreTypedInput(std::string_view text, ResultText& result) {
  const ParsedDecimal parsed = ParseDecimal(text);
  const SixByteReal value = ToSixByteReal(parsed.value);
  if (parsed.errorPosition != 0) result.Write(kErrorText);
  return value;
}

}  // namespace sample_size_texts

// Empties `result`, then parses and stores the population, prevalence and maximum
// error in turn, writing "ERROR" after each one that is not a number (its value is
// stored first, so a value beyond the six-byte range faults even then), parses and
// stores the design effect without looking at its error position, and reads
// `result` back. Empty when it holds "ERROR". Raises EOverflow (a parse or a store).
inline std::optional<SampleSizeInputs> ReadSampleSizeInputs(std::string_view populationText,
                                                            std::string_view prevalenceText,
                                                            std::string_view maximumErrorText,
                                                            std::string_view designEffectText, ResultText& result) {
  using sample_size_texts::StoreTypedInput;
  result.Write("");
  const SixByteReal population = StoreTypedInput(populationText, result);
  const SixByteReal prevalence = StoreTypedInput(prevalenceText, result);
  const SixByteReal maximumError = StoreTypedInput(maximumErrorText, result);
  const SixByteReal designEffect = ToSixByteReal(ParseDecimal(designEffectText).value);  // position not examined
  if (result.Read() == kErrorText) return std::nullopt;
  return SampleSizeInputs{population, prevalence, maximumError, designEffect};
}

// Writes the whole sample size as its decimal text, cut to at most 10 characters.
inline void WriteSampleSize(std::int32_t sampleSize, ResultText& result) {
  IntegerBuffer digits;
  result.Write(LimitLength(FormatInteger(sampleSize, digits), sample_size_texts::kResultLength));
}

}  // namespace numeric
