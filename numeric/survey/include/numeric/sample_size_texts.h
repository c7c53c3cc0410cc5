// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "numeric/result_text.h"
#include "numeric/sample_size_formula.h"

namespace numeric {

// The text side of a sample-size calculation, shared by every calculation on the
// dialog's four texts so that all of them read, mark and fault alike.

// Empties `result`, then parses and stores the population, prevalence and maximum
// error in turn, writing "ERROR" after each one that is not a number (its value is
// stored first, so a value beyond the six-byte range faults even then), parses and
// stores the design effect without looking at its error position, and reads
// `result` back. Empty when it holds "ERROR". Raises EOverflow (a parse or a store).
std::optional<SampleSizeInputs> ReadSampleSizeInputs(std::string_view populationText,
                                                     std::string_view prevalenceText,
                                                     std::string_view maximumErrorText,
                                                     std::string_view designEffectText, ResultText& result);

// Writes the whole sample size as its decimal text, cut to at most 10 characters.
void WriteSampleSize(std::int32_t sampleSize, ResultText& result);

}  // namespace numeric
