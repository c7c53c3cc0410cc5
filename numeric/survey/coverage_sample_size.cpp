// SPDX-License-Identifier: MIT
#include "coverage_sample_size.h"

#include <optional>

#include "numeric/faults.h"
#include "numeric/format_fixed.h"
#include "numeric/round_up_to_integer.h"
#include "numeric/small_integers.h"

namespace numeric {

namespace {

constexpr Extended kZero = SmallIntegerValue(0);
constexpr Extended kOne = SmallIntegerValue(1);
constexpr Extended kTwo = SmallIntegerValue(2);
constexpr Extended kFour = SmallIntegerValue(4);
constexpr Extended kEight = SmallIntegerValue(8);
constexpr Extended kThirty = SmallIntegerValue(30);
constexpr Extended kFifty = SmallIntegerValue(50);
constexpr Extended kSeventy = SmallIntegerValue(70);

constexpr int kDesignEffectDecimals = 4;
constexpr std::int64_t kDesignEffectScale = 10000;
constexpr std::int64_t kLargestSize = 2147483647;
constexpr std::int64_t kSmallestSize = -kLargestSize - 1;

std::int64_t CeilingOfQuotient(std::int64_t numerator, std::int64_t positiveDenominator) {
  // C++ division truncates toward zero, so only a positive remainder means the ceiling lies above:
  // −7/4 gives −1, already the ceiling, while 7/4 gives 1, raised to 2.
  const std::int64_t quotient = numerator / positiveDenominator;  // toward zero: up below zero
  return quotient + (numerator % positiveDenominator > 0 ? 1 : 0);
}

// ⌈count × scaled / 10^4⌉ exactly, in 64 bits: scaled = high × 10^4 + low with
// 0 <= low < 10^4. EInvalidOp outside the 32-bit range.
std::int32_t CeilingOfScaledProduct(std::int32_t count, std::int64_t scaled) {
  if (count == 0) return 0;
  // high is the floor of scaled / 10^4, so low stays in 0 to 9999 even for negative scaled: −15000
  // gives high −2 and low 5000.
  const std::int64_t high = scaled / kDesignEffectScale - (scaled % kDesignEffectScale < 0 ? 1 : 0);
  const std::int64_t low = scaled - high * kDesignEffectScale;
  // From |high| = 2^32 on, |count × high| exceeds the 32-bit range by more than the low part can take back.
  constexpr std::int64_t kHighBound = std::int64_t{1} << 32;
  if (high >= kHighBound || high <= -kHighBound) throw EInvalidOp();
  // A 32-bit count times a high below 2^32, or times a low below 10^4, fits in 64 bits. Example:
  // count 120, scaled 15000 gives 120 + ⌈600000 / 10^4⌉ = 180.
  const std::int64_t n = count * high + CeilingOfQuotient(count * low, kDesignEffectScale);
  if (n > kLargestSize || n < kSmallestSize) throw EInvalidOp();
  return static_cast<std::int32_t>(n);
}

}  // namespace

Extended CoverageTableFactor(Extended prevalence, Extended maximumError, Extended p, Extended d) {
  if (prevalence >= kThirty && prevalence <= kSeventy) return kOne;
  if (maximumError <= prevalence && prevalence < kThirty) return (kFour * (p + d)) * ((kOne - p) - d);
  // P ≤ 100 − E as E ≤ 100 − P: for P from 70 to 200 the difference 100 − P is exact.
  if (prevalence > kSeventy && maximumError <= kHundred - prevalence) return (kFour * (p - d)) * ((kOne - p) + d);
  // Reached when E exceeds P below 30 or exceeds 100 − P above 70.
  return (kEight * d) * (kOne - (kTwo * d));
}

bool WithinCoverageBounds(SixByteReal prevalence, SixByteReal maximumError) {
  const Extended p = ToExtended(prevalence);
  const Extended e = ToExtended(maximumError);
  return e > kZero && e < kFifty && p >= kZero && p <= kHundred;
}

CoverageSizes EvaluateCoverageSampleSize(const SampleSizeInputs& inputs, const ConfidenceLevel& level) {
  const Extended prevalence = ToExtended(inputs.prevalence);
  const Extended maximumError = ToExtended(inputs.maximumError);
  const Extended p = prevalence / kHundred;
  const Extended d = maximumError / kHundred;
  const Extended k = CoverageTableFactor(prevalence, maximumError, p, d);
  const Extended z = level.quantileZ;
  const Extended zSquared = level.quantileZSquared;
  // Each operation is rounded on its own in this grouping; regrouping would change the rounded
  // result.
  const Extended v = ((((k * zSquared) / (kFour * (d * d))) + (kOne / d)) - (kTwo * zSquared)) + ((z + kTwo) / k);
  const Extended ess = Extended::FromInt(RoundUpToInteger(v));
  CoverageSizes sizes;
  // The finite-population correction ess / (1 + (ess − 1) / N), rounded up again.
  sizes.effective = RoundUpToInteger(ess / (kOne + ((ess - kOne) / ToExtended(inputs.population))));
  const std::optional<std::int64_t> designEffect =
      ScaledToDecimals(ToExtended(inputs.designEffect), kDesignEffectDecimals);
  // A design effect that cannot be scaled faults only against a nonzero size; with effective size
  // 0 it counts as 0, and the sample size is 0.
  if (!designEffect && sizes.effective != 0) throw EInvalidOp();
  sizes.sampleSize = CeilingOfScaledProduct(sizes.effective, designEffect.value_or(0));
  return sizes;
}

}  // namespace numeric
