// SPDX-License-Identifier: MIT
#include "extended_internal.h"

namespace numeric {

using internal::OperandClass;

// ∞ · 0 raises an invalid operation before the zero test can give a zero. Zero and infinite
// results take the XOR of the signs, so −3 · 0 gives −0. Only finite nonzero operands reach
// MultiplyUnpacked.
Extended internal::MultiplyAny(Extended a, Extended b) {
  const internal::OperandClasses classes = internal::ClassifyOperands(a, b);
  if (const auto nan = internal::NaNOperandResult(a, b, classes)) return *nan;
  const bool negative = a.IsNegative() != b.IsNegative();
  if (classes.Either(OperandClass::Infinity)) {
    if (classes.Either(OperandClass::Zero)) internal::RaiseInvalidOperation();
    return Extended::Infinity(negative);
  }
  if (classes.Either(OperandClass::Zero)) return Extended::Zero(negative);

  return internal::MultiplyUnpacked(internal::Unpack(a), internal::Unpack(b));
}

}  // namespace numeric
