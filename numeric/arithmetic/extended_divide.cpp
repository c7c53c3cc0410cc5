// SPDX-License-Identifier: MIT
#include "extended_internal.h"
#include "numeric/faults.h"

namespace numeric {

using internal::OperandClass;

// The sign of every result, zeros and infinities included, is the XOR of the operands' signs.
Extended internal::DivideAny(Extended a, Extended b) {
  const internal::OperandClasses classes = internal::ClassifyOperands(a, b);
  if (const auto nan = internal::NaNOperandResult(a, b, classes)) return *nan;
  const auto [ca, cb] = classes;
  const bool negative = a.IsNegative() != b.IsNegative();
  // Infinities are tested before the zero divisor, so ∞ / 0 never reaches EZeroDivide.
  if (ca == OperandClass::Infinity) {
    if (cb == OperandClass::Infinity) internal::RaiseInvalidOperation();
    return Extended::Infinity(negative);  // also for a zero divisor, without a fault
  }
  if (cb == OperandClass::Infinity) return Extended::Zero(negative);
  // 0 / 0 raises an invalid operation, while a finite nonzero value over zero raises EZeroDivide.
  if (cb == OperandClass::Zero) {
    if (ca == OperandClass::Zero) internal::RaiseInvalidOperation();
    throw EZeroDivide();
  }
  if (ca == OperandClass::Zero) return Extended::Zero(negative);

  return internal::DivideUnpacked(internal::Unpack(a), internal::Unpack(b));
}

}  // namespace numeric
