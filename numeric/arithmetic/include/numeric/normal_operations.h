// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "numeric/extended_rounding.h"
#include "numeric/extended_value.h"
#include "numeric/wide_arithmetic.h"

// Add, multiply and divide on two finite nonzero numbers, unpacked: the arithmetic
// proper, which the operations' units reach after their checks and two normal numbers
// reach straight (see extended.h).
namespace numeric::internal {

using wide::U128;

// The sum of two nonzero finite numbers, unpacked.
inline Extended AddUnpacked(Unpacked a, Unpacked b) {
  // The larger magnitude first, chosen without a jump (see RoundNormalisedAndPack).
  const bool swap = (a.exponent < b.exponent) | ((a.exponent == b.exponent) & (a.significand < b.significand));
  const Unpacked x = {swap ? b.negative : a.negative, swap ? b.exponent : a.exponent,
                      swap ? b.significand : a.significand};
  const Unpacked y = {swap ? a.negative : b.negative, swap ? a.exponent : b.exponent,
                      swap ? a.significand : b.significand};
  // x is the larger magnitude; both significands get 63 guard bits below them, so that
  // the smaller one loses no bit to an alignment of up to 63 places.
  const auto distance = static_cast<unsigned>(x.exponent - y.exponent);
  const U128 larger = static_cast<U128>(x.significand) << 63;
  const U128 smaller = distance <= 63 ? static_cast<U128>(y.significand) << (63 - distance)
                                      : wide::ShiftRightJam(static_cast<U128>(y.significand) << 63, distance);
  if (x.negative == y.negative) return RoundAndPack(x.negative, x.exponent + 1, larger + smaller);
  const U128 difference = larger - smaller;
  if (difference == 0) return Extended::Zero(false);  // exact cancellation: +0 when rounding to nearest
  return RoundAndPack(x.negative, x.exponent + 1, difference);
}

// The product of two normalised significands (top bits set) lies in [2^126, 2^128): at
// most one shift puts its top bit at 127.
inline Extended MultiplyUnpacked(Unpacked x, Unpacked y) {
  U128 product = static_cast<U128>(x.significand) * y.significand;  // exact
  const int shift = static_cast<int>(~static_cast<std::uint64_t>(product >> 64) >> 63);
  product <<= shift;
  return RoundNormalisedAndPack(x.negative != y.negative, x.exponent + y.exponent - Extended::kBias + 1 - shift,
                                product);
}

// The quotient of two normalised significands, with its top bit at bit 127 and two
// bits below its last one that stand for the remainder: 00 none, 01 less than half,
// 10 exactly half, 11 more than half. Rounding at this or any coarser position then
// comes out as from the exact quotient. `whole` tells whether the quotient is 1 or
// more, which puts its top bit one place higher.
struct NormalisedQuotient {
  U128 significand;
  bool whole;
};

inline NormalisedQuotient QuotientWithRemainderBits(std::uint64_t dividend, std::uint64_t divisor) {
  // Without a jump (see RoundNormalisedAndPack): whole is as good as random.
  const bool whole = dividend >= divisor;
  const auto [q, remainder] = wide::Divide128By64(dividend - (whole ? divisor : 0), 0, divisor);
  const std::uint64_t rest = divisor - remainder;  // the divisor itself when nothing remains
  const std::uint64_t remainderBits = static_cast<std::uint64_t>(remainder != 0) +
                                      static_cast<std::uint64_t>(remainder >= rest) +
                                      static_cast<std::uint64_t>(remainder > rest);
  // whole: 1, the 64 bits of q, the two bits; otherwise q and the two bits.
  const U128 wholeForm = (static_cast<U128>(1) << 127) | (static_cast<U128>(q) << 63) | (remainderBits << 61);
  const U128 fractionForm = (static_cast<U128>(q) << 64) | (remainderBits << 62);
  return {whole ? wholeForm : fractionForm, whole};
}

inline Extended DivideUnpacked(Unpacked x, Unpacked y) {
  const NormalisedQuotient quotient = QuotientWithRemainderBits(x.significand, y.significand);
  return RoundNormalisedAndPack(x.negative != y.negative,
                                x.exponent - y.exponent + Extended::kBias - 1 + (quotient.whole ? 1 : 0),
                                quotient.significand);
}

}  // namespace numeric::internal
