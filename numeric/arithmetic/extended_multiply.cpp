// SPDX-License-Identifier: MIT
#include "extended_internal.h"

namespace numeric {

using internal::OperandClass;
using wide::U128;

namespace {

// The product of two normalised significands (top bits set) lies in [2^126, 2^128): at
// most one shift puts its top bit at 127.
Extended MultiplyUnpacked(internal::Unpacked x, internal::Unpacked y) {
  U128 product = static_cast<U128>(x.significand) * y.significand;  // exact
  const int shift = static_cast<int>(~static_cast<std::uint64_t>(product >> 64) >> 63);
  product <<= shift;
  return internal::RoundNormalisedAndPack(x.negative != y.negative,
                                          x.exponent + y.exponent - Extended::kBias + 1 - shift, product);
}

}  // namespace

Extended Multiply(Extended a, Extended b) {
  if (internal::BothNormal(a, b)) return MultiplyUnpacked(internal::UnpackNormal(a), internal::UnpackNormal(b));
  const internal::OperandClasses classes = internal::ClassifyOperands(a, b);
  if (const auto nan = internal::NaNOperandResult(a, b, classes)) return *nan;
  const bool negative = a.IsNegative() != b.IsNegative();
  if (classes.Either(OperandClass::Infinity)) {
    if (classes.Either(OperandClass::Zero)) internal::RaiseInvalidOperation();
    return Extended::Infinity(negative);
  }
  if (classes.Either(OperandClass::Zero)) return Extended::Zero(negative);

  return MultiplyUnpacked(internal::Unpack(a), internal::Unpack(b));
}

}  // namespace numeric
