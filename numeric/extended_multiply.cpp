// SPDX-License-Identifier: MIT
#include "numeric/extended_internal.h"

namespace numeric {

using internal::OperandClass;
using wide::U128;

Extended Multiply(Extended a, Extended b) {
  const OperandClass ca = internal::Classify(a);
  const OperandClass cb = internal::Classify(b);
  // Invalid operands are tested before quiet NaNs, so an invalid operand paired with a NaN still
  // faults.
  if (ca == OperandClass::Invalid || cb == OperandClass::Invalid) internal::RaiseInvalidOperation();
  if (ca == OperandClass::QuietNaN || cb == OperandClass::QuietNaN) return internal::PropagateNaN(a, b);
  const bool negative = a.IsNegative() != b.IsNegative();
  if (ca == OperandClass::Infinity || cb == OperandClass::Infinity) {
    // Infinity times zero has no value and faults; any other infinite product takes the
    // exclusive-or of the signs.
    if (ca == OperandClass::Zero || cb == OperandClass::Zero) internal::RaiseInvalidOperation();
    return Extended::Infinity(negative);
  }
  if (ca == OperandClass::Zero || cb == OperandClass::Zero) return Extended::Zero(negative);

  const internal::Unpacked x = internal::Unpack(a);
  const internal::Unpacked y = internal::Unpack(b);
  const U128 product = static_cast<U128>(x.significand) * y.significand;  // exact
  // RoundAndPack reads significand × 2^(exponent − bias − 127), while the product is sx·sy × 2^(ex
  // + ey − 2·bias − 126); equating them gives ex + ey − bias + 1.
  return internal::RoundAndPack(negative, x.exponent + y.exponent - Extended::kBias + 1, product);
}

}  // namespace numeric
