// SPDX-License-Identifier: MIT
#include "numeric/design_effect.h"

#include "numeric/format_scientific.h"
#include "numeric/limit_length.h"
#include "numeric/parse_decimal.h"
#include "numeric/six_byte_real.h"

namespace numeric {

namespace {

constexpr Extended kLowerBound = Extended::FromFields(false, Extended::kBias, Extended::kIntegerBit);  // 1.0
constexpr Extended kUpperBound = Extended::FromFields(false, Extended::kBias + 3, 0x9800000000000000ULL);  // 9.5
constexpr Extended kStep = Extended::FromFields(false, Extended::kBias - 1, Extended::kIntegerBit);  // 0.5

// The value is used whether or not the text is a number; the bound tests act on
// the stored (six-byte) value.
SixByteReal StoredValueOf(std::string_view text) { return ToSixByteReal(ParseDecimal(text).value); }

}  // namespace

std::string StepDesignEffectUp(std::string_view text) {
  SixByteReal r = StoredValueOf(text);
  if (ToExtended(r) < kUpperBound) r = ToSixByteReal(ToExtended(r) + kStep);
  return FormatDesignEffect(ToExtended(r));
}

std::string StepDesignEffectDown(std::string_view text) {
  SixByteReal r = StoredValueOf(text);
  if (ToExtended(r) > kLowerBound) r = ToSixByteReal(ToExtended(r) - kStep);
  return FormatDesignEffect(ToExtended(r));
}

std::string FormatDesignEffect(Extended value) {
  const std::string scientific = FormatScientific(value);
  return std::string(LimitLength(scientific, 4).substr(1, 3));
}

}  // namespace numeric
