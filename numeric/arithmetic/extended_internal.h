// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "numeric/extended.h"
#include "numeric/wide_arithmetic.h"

// What the operations share: reading operands into a working form, and rounding a
// wide exact result back into the format.
namespace numeric::internal {

enum class OperandClass { Zero, Finite, Infinity, QuietNaN, Invalid };

// Invalid covers signalling NaNs and the encodings the x87 unit refuses as operands
// (an exponent that is neither 0 nor all ones with a clear integer bit, and a clear
// integer bit under an all-ones exponent). A zero exponent with a set integer bit is
// read as a denormal with exponent 1, as the x87 unit does.
inline OperandClass Classify(Extended x) {
  const std::uint16_t exponent = x.BiasedExponent();
  const std::uint64_t significand = x.Significand();
  const bool integerBit = (significand & Extended::kIntegerBit) != 0;
  if (exponent == 0) return significand == 0 ? OperandClass::Zero : OperandClass::Finite;
  if (!integerBit) return OperandClass::Invalid;
  if (exponent != Extended::kMaxExponent) return OperandClass::Finite;
  const std::uint64_t fraction = significand & ~Extended::kIntegerBit;
  if (fraction == 0) return OperandClass::Infinity;
  const bool quiet = (significand & 0x4000000000000000ULL) != 0;
  return quiet ? OperandClass::QuietNaN : OperandClass::Invalid;
}

// The classes of an operation's two operands.
struct OperandClasses {
  OperandClass a;
  OperandClass b;
  bool Either(OperandClass c) const { return a == c || b == c; }
};

inline OperandClasses ClassifyOperands(Extended a, Extended b) { return {Classify(a), Classify(b)}; }

[[noreturn]] void RaiseInvalidOperation();

// The quiet NaN an operation with NaN operands gives: the one with the larger
// significand (between equal ones, the positive one).
Extended PropagateNaN(Extended a, Extended b);

// The exit that add, multiply and divide share before they look at numbers: an invalid
// operand raises EInvalidOp, and a quiet NaN operand is passed on as the result. Empty
// when both operands are numbers (zero, finite or infinite).
inline std::optional<Extended> NaNOperandResult(Extended a, Extended b, OperandClasses classes) {
  if (classes.Either(OperandClass::Invalid)) RaiseInvalidOperation();
  if (classes.Either(OperandClass::QuietNaN)) return PropagateNaN(a, b);
  return std::nullopt;
}

// The same exit for an operation of one operand (the square root): a quiet NaN passes
// on unchanged, whatever its sign.
inline std::optional<Extended> NaNOperandResult(Extended a, OperandClass c) {
  if (c == OperandClass::Invalid) RaiseInvalidOperation();
  if (c == OperandClass::QuietNaN) return a;
  return std::nullopt;
}

inline Unpacked Unpack(Extended x) {
  std::int32_t exponent = x.BiasedExponent() == 0 ? 1 : x.BiasedExponent();
  std::uint64_t significand = x.Significand();
  const int shift = std::countl_zero(significand);
  significand <<= shift;
  exponent -= shift;
  return {x.IsNegative(), exponent, significand};
}

// Re-encodes a finite value in the form the unit would produce (a zero exponent with
// a set integer bit becomes exponent 1).
Extended Canonical(Extended x);

}  // namespace numeric::internal
