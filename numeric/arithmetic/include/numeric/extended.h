// SPDX-License-Identifier: MIT
#pragma once

#include "numeric/extended_value.h"
#include "numeric/normal_operations.h"

namespace numeric {

namespace internal {

// The four operations for every operand, one unit each. The ones below pass them every
// pair that is not two normal numbers.
Extended AddAny(Extended a, Extended b);
Extended SubtractAny(Extended a, Extended b);
Extended MultiplyAny(Extended a, Extended b);
Extended DivideAny(Extended a, Extended b);

}  // namespace internal

// The four operations, each rounded once to 64 bits, to nearest with ties to even. Two
// normal numbers, nearly every pair a calculation meets, are taken inline, so that a
// formula's steps run without calls.
inline Extended Add(Extended a, Extended b) {
  if (internal::BothNormal(a, b)) return internal::AddUnpacked(internal::UnpackNormal(a), internal::UnpackNormal(b));
  return internal::AddAny(a, b);
}
inline Extended Subtract(Extended a, Extended b) {
  if (internal::BothNormal(a, b)) {
    return internal::AddUnpacked(internal::UnpackNormal(a), internal::UnpackNormal(b.Negated()));
  }
  return internal::SubtractAny(a, b);
}
inline Extended Multiply(Extended a, Extended b) {
  if (internal::BothNormal(a, b)) {
    return internal::MultiplyUnpacked(internal::UnpackNormal(a), internal::UnpackNormal(b));
  }
  return internal::MultiplyAny(a, b);
}
inline Extended Divide(Extended a, Extended b) {
  if (internal::BothNormal(a, b)) return internal::DivideUnpacked(internal::UnpackNormal(a), internal::UnpackNormal(b));
  return internal::DivideAny(a, b);
}

// The square root, rounded once to 64 bits as the x87 FSQRT does it: √−0 = −0, √+∞ = +∞,
// and a negative operand (−∞ too) is an invalid operation (EInvalidOp).
Extended SquareRoot(Extended a);

// Ordered comparisons as the x87 compare does them: +0 equals -0, and a NaN
// operand is an invalid operation (EInvalidOp).
bool Less(Extended a, Extended b);
bool Equal(Extended a, Extended b);

inline Extended operator+(Extended a, Extended b) { return Add(a, b); }
inline Extended operator-(Extended a, Extended b) { return Subtract(a, b); }
inline Extended operator*(Extended a, Extended b) { return Multiply(a, b); }
inline Extended operator/(Extended a, Extended b) { return Divide(a, b); }
inline Extended operator-(Extended a) { return a.Negated(); }

inline bool operator<(Extended a, Extended b) { return Less(a, b); }
inline bool operator>(Extended a, Extended b) { return Less(b, a); }
inline bool operator<=(Extended a, Extended b) { return !Less(b, a); }
inline bool operator>=(Extended a, Extended b) { return !Less(a, b); }
inline bool operator==(Extended a, Extended b) { return Equal(a, b); }
inline bool operator!=(Extended a, Extended b) { return !Equal(a, b); }

}  // namespace numeric
