// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <utility>

#include "numeric/extended_rounding.h"
#include "numeric/extended_value.h"
#include "numeric/wide_arithmetic.h"

// Add, multiply and divide on two finite nonzero numbers, unpacked: the arithmetic
// proper, which the operations' units reach after their checks and two normal numbers
// reach straight (see extended.h).
namespace numeric::internal {

using wide::U128;

// The sum of two nonzero finite numbers, unpacked.
inline Extended AddUnpacked(Unpacked x, Unpacked y) {
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
    std::swap(x, y);
  }
  // x is the larger magnitude; both significands get 63 guard bits below them.
  const U128 larger = static_cast<U128>(x.significand) << 63;
  const U128 smaller = wide::ShiftRightJam(static_cast<U128>(y.significand) << 63,
                                           static_cast<unsigned>(x.exponent - y.exponent));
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

// The quotient of two normalised significands with two bits below it that stand for
// the remainder: 00 none, 01 less than half, 10 exactly half, 11 more than half.
// Rounding at this or any coarser position then comes out as from the exact quotient.
inline U128 QuotientWithRemainderBits(std::uint64_t dividend, std::uint64_t divisor) {
  U128 quotient;
  std::uint64_t remainder;
  if (dividend >= divisor) {
    const auto [q, r] = wide::Divide128By64(dividend - divisor, 0, divisor);
    quotient = (static_cast<U128>(1) << 64) | q;
    remainder = r;
  } else {
    const auto [q, r] = wide::Divide128By64(dividend, 0, divisor);
    quotient = q;
    remainder = r;
  }
  unsigned remainderBits = 0;
  if (remainder != 0) {
    const std::uint64_t rest = divisor - remainder;
    remainderBits = remainder < rest ? 1 : remainder == rest ? 2 : 3;
  }
  return (quotient << 2) | remainderBits;
}

inline Extended DivideUnpacked(Unpacked x, Unpacked y) {
  // The quotient of the significands scaled by 2^64, times 4 for the remainder bits.
  const U128 quotient = QuotientWithRemainderBits(x.significand, y.significand);
  return RoundAndPack(x.negative != y.negative, x.exponent - y.exponent + Extended::kBias + 127 - 66, quotient);
}

}  // namespace numeric::internal
