// SPDX-License-Identifier: MIT
#include "extended_internal.h"

namespace numeric {

using internal::OperandClass;
using wide::U128;

Extended Multiply(Extended a, Extended b) {
  const internal::OperandClasses classes = internal::ClassifyOperands(a, b);
  if (const auto nan = internal::NaNOperandResult(a, b, classes)) return *nan;
  const bool negative = a.IsNegative() != b.IsNegative();
  if (classes.Either(OperandClass::Infinity)) {
    if (classes.Either(OperandClass::Zero)) internal::RaiseInvalidOperation();
    return Extended::Infinity(negative);
  }
  if (classes.Either(OperandClass::Zero)) return Extended::Zero(negative);

  const internal::Unpacked x = internal::Unpack(a);
  const internal::Unpacked y = internal::Unpack(b);
  const U128 product = static_cast<U128>(x.significand) * y.significand;  // exact
  return internal::RoundAndPack(negative, x.exponent + y.exponent - Extended::kBias + 1, product);
}

}  // namespace numeric
