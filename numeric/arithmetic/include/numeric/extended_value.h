// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace numeric {

// The 80-bit extended format: sign, 15-bit exponent with bias 16383 and a 64-bit
// significand whose integer bit is stored. Arithmetic on it is done in software,
// exactly as the x87 unit does it with precision control 64 bits and rounding to
// nearest even: each operation is correctly rounded, underflow is gradual and
// silent, inexact results pass silently, and invalid operation, division by zero
// and overflow raise EInvalidOp, EZeroDivide and EOverflow before any result exists.
class Extended {
 public:
  static constexpr int kBias = 16383;
  static constexpr std::uint16_t kMaxExponent = 0x7FFF;
  static constexpr std::uint64_t kIntegerBit = 0x8000000000000000ULL;

  constexpr Extended() = default;  // +0

  static constexpr Extended FromFields(bool negative, std::uint16_t biasedExponent,
                                       std::uint64_t significand) {
    return Extended(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (biasedExponent & 0x7FFF)),
                    significand);
  }
  // Ten bytes, least significant first: significand (8 bytes), then sign and exponent.
  static Extended FromBytes(const std::array<std::uint8_t, 10>& bytes);
  std::array<std::uint8_t, 10> Bytes() const;

  // Exact conversions.
  static Extended FromInt(std::int32_t value);
  static Extended FromSingleBits(std::uint32_t bits);  // IEEE single, e.g. 0x42C80000 = 100

  constexpr bool IsNegative() const { return (signExponent_ & 0x8000) != 0; }
  constexpr std::uint16_t BiasedExponent() const { return signExponent_ & 0x7FFF; }
  constexpr std::uint64_t Significand() const { return significand_; }
  constexpr std::uint16_t SignExponent() const { return signExponent_; }

  constexpr bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; }
  constexpr bool IsInfinity() const {
    return BiasedExponent() == kMaxExponent && significand_ == kIntegerBit;
  }
  constexpr bool IsNaN() const {
    return BiasedExponent() == kMaxExponent && (significand_ & ~kIntegerBit) != 0;
  }
  constexpr bool IsFinite() const { return BiasedExponent() != kMaxExponent; }

  static constexpr Extended Infinity(bool negative) { return FromFields(negative, kMaxExponent, kIntegerBit); }
  static constexpr Extended Zero(bool negative) { return FromFields(negative, 0, 0); }

  constexpr Extended Negated() const {
    return Extended(static_cast<std::uint16_t>(signExponent_ ^ 0x8000), significand_);
  }
  constexpr Extended Abs() const {
    return Extended(static_cast<std::uint16_t>(signExponent_ & 0x7FFF), significand_);
  }

  // Same sign, exponent and significand (so +0 and -0 differ, and a NaN equals itself).
  friend constexpr bool SameBits(Extended a, Extended b) {
    return a.signExponent_ == b.signExponent_ && a.significand_ == b.significand_;
  }

 private:
  constexpr Extended(std::uint16_t signExponent, std::uint64_t significand)
      : significand_(significand), signExponent_(signExponent) {}

  std::uint64_t significand_ = 0;
  std::uint16_t signExponent_ = 0;
};

}  // namespace numeric
