// SPDX-License-Identifier: MIT
#include "extended_internal.h"
#include "numeric/faults.h"

namespace numeric {

using internal::OperandClass;
using wide::U128;

namespace {

// The quotient of two normalised significands with two bits below it that stand for
// the remainder: 00 none, 01 less than half, 10 exactly half, 11 more than half.
// Rounding at this or any coarser position then comes out as from the exact quotient.
U128 QuotientWithRemainderBits(std::uint64_t dividend, std::uint64_t divisor) {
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

Extended DivideUnpacked(internal::Unpacked x, internal::Unpacked y) {
  // The quotient of the significands scaled by 2^64, times 4 for the remainder bits.
  const U128 quotient = QuotientWithRemainderBits(x.significand, y.significand);
  return internal::RoundAndPack(x.negative != y.negative, x.exponent - y.exponent + Extended::kBias + 127 - 66,
                                quotient);
}

}  // namespace

Extended Divide(Extended a, Extended b) {
  if (internal::BothNormal(a, b)) return DivideUnpacked(internal::UnpackNormal(a), internal::UnpackNormal(b));
  const internal::OperandClasses classes = internal::ClassifyOperands(a, b);
  if (const auto nan = internal::NaNOperandResult(a, b, classes)) return *nan;
  const auto [ca, cb] = classes;
  const bool negative = a.IsNegative() != b.IsNegative();
  if (ca == OperandClass::Infinity) {
    if (cb == OperandClass::Infinity) internal::RaiseInvalidOperation();
    return Extended::Infinity(negative);  // also for a zero divisor, without a fault
  }
  if (cb == OperandClass::Infinity) return Extended::Zero(negative);
  if (cb == OperandClass::Zero) {
    if (ca == OperandClass::Zero) internal::RaiseInvalidOperation();
    throw EZeroDivide();
  }
  if (ca == OperandClass::Zero) return Extended::Zero(negative);

  return DivideUnpacked(internal::Unpack(a), internal::Unpack(b));
}

}  // namespace numeric
