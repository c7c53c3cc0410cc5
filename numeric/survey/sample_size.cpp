// SPDX-License-Identifier: MIT
#include "numeric/sample_size.h"

#include "numeric/format_integer.h"
#include "numeric/limit_length.h"
#include "numeric/parse_decimal.h"
#include "numeric/sample_size_formula.h"

namespace numeric {

namespace {

constexpr std::size_t kResultLength = 10;

// Parses and stores one typed input; the store comes first, so a value beyond the
// six-byte range faults even when its text is rejected.
SixByteReal StoreTypedInput(std::string_view text, ResultText& result) {
  const ParsedDecimal parsed = ParseDecimal(text);
  const SixByteReal value = ToSixByteReal(parsed.value);
  if (parsed.errorPosition != 0) result.Write(kErrorText);
  return value;
}

}  // namespace

void CalculateSampleSize(std::string_view populationText, std::string_view prevalenceText,
                         std::string_view maximumErrorText, std::string_view designEffectText,
                         ResultText& result) {
  result.Write("");
  SampleSizeInputs inputs;
  inputs.population = StoreTypedInput(populationText, result);
  inputs.prevalence = StoreTypedInput(prevalenceText, result);
  inputs.maximumError = StoreTypedInput(maximumErrorText, result);
  inputs.designEffect = ToSixByteReal(ParseDecimal(designEffectText).value);  // position not examined
  if (result.Read() == kErrorText) return;

  const SampleSizeSteps steps = EvaluateSampleSize(inputs);
  result.Write(LimitLength(FormatInteger(steps.i), kResultLength));
}

}  // namespace numeric
