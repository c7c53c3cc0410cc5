// SPDX-License-Identifier: MIT
#include "extended_internal.h"

namespace numeric {

namespace {

using internal::OperandClass;

void RequireOrdered(Extended a, Extended b) {
  const OperandClass ca = internal::Classify(a);
  const OperandClass cb = internal::Classify(b);
  const auto unordered = [](OperandClass c) { return c == OperandClass::Invalid || c == OperandClass::QuietNaN; };
  if (unordered(ca) || unordered(cb)) internal::RaiseInvalidOperation();
}

// Magnitudes in the order of their values: exponent field, then significand, with a
// set integer bit under a zero exponent read as exponent 1.
struct Magnitude {
  std::uint16_t exponent;
  std::uint64_t significand;
  auto operator<=>(const Magnitude&) const = default;
};

Magnitude MagnitudeOf(Extended x) {
  const Extended canonical = internal::Canonical(x);
  return {canonical.BiasedExponent(), canonical.Significand()};
}

}  // namespace

bool Less(Extended a, Extended b) {
  RequireOrdered(a, b);
  if (a.IsZero() && b.IsZero()) return false;
  if (a.IsNegative() != b.IsNegative()) return a.IsNegative();
  const Magnitude ma = MagnitudeOf(a);
  const Magnitude mb = MagnitudeOf(b);
  return a.IsNegative() ? mb < ma : ma < mb;
}

bool Equal(Extended a, Extended b) {
  RequireOrdered(a, b);
  if (a.IsZero() && b.IsZero()) return true;
  return a.IsNegative() == b.IsNegative() && MagnitudeOf(a) == MagnitudeOf(b);
}

}  // namespace numeric
