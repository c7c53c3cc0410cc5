// SPDX-License-Identifier: MIT
#pragma once

// A replica of the sample-size calculation on the hardware's own 80-bit arithmetic:
// `long double` on x86-64 is the x87 format, with 64-bit precision and rounding to
// nearest. Its exceptions are masked, so a fault shows as a raised flag, tested after
// every operation that can raise one. It is written apart from the numeric core, to
// compare the core against (differential test, fuzzer, benchmark).

#include <cstdint>
#include <string>
#include <string_view>

#include "x87_unit.h"

namespace x87_replica {

using x87::Fault;

struct ParseOutcome {
  long double value = 0;
  std::int32_t errorPosition = 0;
  Fault fault = Fault::None;
};

// The number-text parse: the same syntax, value and faults as the core's.
ParseOutcome ParseDecimal(std::string_view text);

struct CalculationOutcome {
  std::string resultText;  // as it stood at the end, or at the fault
  Fault fault = Fault::None;
};

CalculationOutcome CalculateSampleSize(std::string_view populationText, std::string_view prevalenceText,
                                       std::string_view maximumErrorText, std::string_view designEffectText);

// The ten bytes of a long double, least significant first, for comparisons.
void BytesOf(long double value, std::uint8_t (&bytes)[10]);

}  // namespace x87_replica
