// SPDX-License-Identifier: MIT
#include "extended_internal.h"
#include "numeric/faults.h"

// The exits the operations share for values that are not ordinary numbers: NaN operands,
// denormals with the integer bit set (an encoding no operation gives), and the faults.
namespace numeric::internal {

Extended PropagateNaN(Extended a, Extended b) {
  const bool aNaN = a.IsNaN();
  const bool bNaN = b.IsNaN();
  if (aNaN && bNaN) {
    if (a.Significand() != b.Significand()) return a.Significand() > b.Significand() ? a : b;
    return a.IsNegative() ? b : a;
  }
  return aNaN ? a : b;
}

Extended Canonical(Extended x) {
  if (x.BiasedExponent() == 0 && (x.Significand() & Extended::kIntegerBit) != 0) {
    return Extended::FromFields(x.IsNegative(), 1, x.Significand());
  }
  return x;
}

void RaiseInvalidOperation() { throw EInvalidOp(); }

void RaiseOverflow() { throw EOverflow(); }

}  // namespace numeric::internal
