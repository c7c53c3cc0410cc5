// SPDX-License-Identifier: MIT
#include "numeric/sample_size.h"

#include "numeric/sample_size_formula.h"
#include "numeric/sample_size_texts.h"

namespace numeric {

void CalculateSampleSize(std::string_view populationText, std::string_view prevalenceText,
                         std::string_view maximumErrorText, std::string_view designEffectText,
                         ResultText& result) {
  const auto inputs = ReadSampleSizeInputs(populationText, prevalenceText, maximumErrorText, designEffectText, result);
  if (!inputs) return;
  WriteSampleSize(EvaluateSampleSize(*inputs).i, result);
}

}  // namespace numeric
