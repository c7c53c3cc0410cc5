// SPDX-License-Identifier: MIT
#include "extended_internal.h"

namespace numeric {

using internal::OperandClass;

namespace {

// a + b where b carries the sign it enters the sum with.
Extended AddSigned(Extended a, Extended b) {
  const internal::OperandClasses classes = internal::ClassifyOperands(a, b);
  if (const auto nan = internal::NaNOperandResult(a, b, classes)) return *nan;
  const auto [ca, cb] = classes;
  if (ca == OperandClass::Infinity) {
    if (cb == OperandClass::Infinity && a.IsNegative() != b.IsNegative()) internal::RaiseInvalidOperation();
    return a;
  }
  if (cb == OperandClass::Infinity) return b;
  if (ca == OperandClass::Zero && cb == OperandClass::Zero) {
    return Extended::Zero(a.IsNegative() && b.IsNegative());
  }
  if (cb == OperandClass::Zero) return internal::Canonical(a);
  if (ca == OperandClass::Zero) return internal::Canonical(b);

  return internal::AddUnpacked(internal::Unpack(a), internal::Unpack(b));
}

}  // namespace

Extended internal::AddAny(Extended a, Extended b) { return AddSigned(a, b); }

// A NaN subtrahend passes on with its own sign, as the unit does it.
Extended internal::SubtractAny(Extended a, Extended b) { return AddSigned(a, b.IsNaN() ? b : b.Negated()); }

}  // namespace numeric
