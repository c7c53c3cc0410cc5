// SPDX-License-Identifier: MIT
#include "extended_internal.h"

namespace numeric {

namespace {

using internal::OperandClass;
using wide::U128;

// The sum of two nonzero finite numbers, unpacked.
Extended AddUnpacked(internal::Unpacked x, internal::Unpacked y) {
  if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
    std::swap(x, y);
  }
  // x is the larger magnitude; both significands get 63 guard bits below them.
  const U128 larger = static_cast<U128>(x.significand) << 63;
  const U128 smaller = wide::ShiftRightJam(static_cast<U128>(y.significand) << 63,
                                           static_cast<unsigned>(x.exponent - y.exponent));
  if (x.negative == y.negative) return internal::RoundAndPack(x.negative, x.exponent + 1, larger + smaller);
  const U128 difference = larger - smaller;
  if (difference == 0) return Extended::Zero(false);  // exact cancellation: +0 when rounding to nearest
  return internal::RoundAndPack(x.negative, x.exponent + 1, difference);
}

// a + b where b carries the sign it enters the sum with.
Extended AddSigned(Extended a, Extended b) {
  if (internal::BothNormal(a, b)) return AddUnpacked(internal::UnpackNormal(a), internal::UnpackNormal(b));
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

  return AddUnpacked(internal::Unpack(a), internal::Unpack(b));
}

}  // namespace

Extended Add(Extended a, Extended b) { return AddSigned(a, b); }

// A NaN subtrahend passes on with its own sign, as the unit does it.
Extended Subtract(Extended a, Extended b) { return AddSigned(a, b.IsNaN() ? b : b.Negated()); }

}  // namespace numeric
