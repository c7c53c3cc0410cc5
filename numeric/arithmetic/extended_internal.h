// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "numeric/extended.h"
#include "wide_arithmetic.h"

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

// A finite nonzero value as significand × 2^(exponent − 16383 − 63) with the
// significand's top bit set; the exponent drops below 1 for denormals.
struct Unpacked {
  bool negative;
  std::int32_t exponent;
  std::uint64_t significand;
};

inline Unpacked Unpack(Extended x) {
  std::int32_t exponent = x.BiasedExponent() == 0 ? 1 : x.BiasedExponent();
  std::uint64_t significand = x.Significand();
  const int shift = std::countl_zero(significand);
  significand <<= shift;
  exponent -= shift;
  return {x.IsNegative(), exponent, significand};
}

// A normal number: exponent 1 to 32766 and the integer bit set. Nearly every operand
// is one, and for two of them an operation needs no classification and no unpacking.
inline bool IsNormal(Extended x) {
  const auto exponentLessOne = static_cast<std::uint16_t>(x.BiasedExponent() - 1);
  return exponentLessOne < Extended::kMaxExponent - 1 && (x.Significand() & Extended::kIntegerBit) != 0;
}

inline bool BothNormal(Extended a, Extended b) { return IsNormal(a) & IsNormal(b); }

// A normal number as Unpack gives it, without the search for its top bit.
inline Unpacked UnpackNormal(Extended x) {
  return {x.IsNegative(), static_cast<std::int32_t>(x.BiasedExponent()), x.Significand()};
}

[[noreturn]] void RaiseOverflow();

// The rounding of a significand whose top bit (bit 127) is set; see RoundAndPack.
inline Extended RoundNormalisedAndPack(bool negative, std::int32_t exponent, wide::U128 significand) {
  const bool tiny = exponent <= 0;
  if (tiny) {
    // Denormalise to the exponent of the smallest normal; gradual underflow, no fault.
    significand = wide::ShiftRightJam(significand, static_cast<unsigned>(1 - exponent));
    exponent = 0;
  }

  auto kept = static_cast<std::uint64_t>(significand >> 64);
  const auto dropped = static_cast<std::uint64_t>(significand);
  constexpr std::uint64_t kHalf = 0x8000000000000000ULL;
  if (dropped > kHalf || (dropped == kHalf && (kept & 1) != 0)) {
    ++kept;
    if (kept == 0) {  // carry out of the significand
      kept = Extended::kIntegerBit;
      ++exponent;
    }
  }

  if (tiny) {
    // A denormal that rounded up into the integer bit is the smallest normal.
    const std::uint16_t field = (kept & Extended::kIntegerBit) != 0 ? 1 : 0;
    return Extended::FromFields(negative, field, kept);
  }
  if (exponent >= Extended::kMaxExponent) RaiseOverflow();
  return Extended::FromFields(negative, static_cast<std::uint16_t>(exponent), kept);
}

// Rounds significand × 2^(exponent − 16383 − 127) (significand nonzero, any width up
// to 128 bits, bits below the last one standing for a sticky remainder) to 64 bits,
// nearest with ties to even, with gradual underflow. EOverflow beyond the range.
// Inline: every operation ends here.
inline Extended RoundAndPack(bool negative, std::int32_t exponent, wide::U128 significand) {
  const int shift = wide::CountLeadingZeros(significand);
  return RoundNormalisedAndPack(negative, exponent - shift, significand << shift);
}

// Re-encodes a finite value in the form the unit would produce (a zero exponent with
// a set integer bit becomes exponent 1).
Extended Canonical(Extended x);

}  // namespace numeric::internal
