// SPDX-License-Identifier: MIT
#pragma once

// Seeded random operand pairs for the extended arithmetic, drawn to hit the hard
// cases: exact ties, cancellation, denormal operands and results, results near the
// overflow threshold, zeros, infinities, NaNs and very different exponents.

#include <bit>
#include <cstdint>
#include <random>
#include <utility>

#include "numeric/extended.h"

namespace operands {

using numeric::Extended;

class Generator {
 public:
  explicit Generator(std::uint64_t seed) : random_(seed) {}

  std::pair<Extended, Extended> PairFor(char op) {
    const Extended a = Any();
    switch (Pick(8)) {
      case 0: return {a, Any()};
      case 1: return {a, Near(a)};                       // cancellation, ties in add
      case 2: return {a, WithExponent(Offset(a, 1 + Pick(70)))};  // alignment shifts
      case 3: return {a, Special()};
      case 4: return {Special(), a};
      default: return Stressing(op, a);
    }
  }

  // Operands for the square root: mostly positive numbers, denormals and pseudo-denormals
  // among them; ones whose root lies within a hair of a rounding midpoint, and exact
  // squares; and the rest of the kinds (negative operands, zeros, infinities, NaNs and
  // the encodings the unit refuses).
  Extended SquareRootOperand() {
    switch (Pick(10)) {
      case 0: return Any();
      case 1: return Special();
      case 2: return Finite(0).Abs();  // a denormal
      case 3: return Special().Abs();
      case 4: case 5: return NearMidpointSquare();
      case 6: return ExactSquare();
      default: return Any().Abs();
    }
  }

 private:
  std::uint64_t Bits() { return random_(); }
  unsigned Pick(unsigned n) { return static_cast<unsigned>(random_() % n); }
  bool Coin() { return (random_() & 1) != 0; }

  // Significands of many kinds: random, short (many trailing zeros, so products and
  // sums are exact or exact ties), runs of ones, powers of two.
  std::uint64_t Significand() {
    switch (Pick(5)) {
      case 0: {
        const unsigned width = 1 + Pick(64);
        const std::uint64_t value = Bits() | 1;
        return (value << (64 - width)) | Extended::kIntegerBit;
      }
      case 1: return ~0ULL << Pick(64);
      case 2: return Extended::kIntegerBit | (Bits() >> (1 + Pick(63)));
      default: return Bits() | Extended::kIntegerBit;
    }
  }

  std::uint16_t Exponent() {
    switch (Pick(6)) {
      case 0: return static_cast<std::uint16_t>(Pick(70));                  // around the denormals
      case 1: return static_cast<std::uint16_t>(0x7FFE - Pick(70));         // around the top
      case 2: return static_cast<std::uint16_t>(Extended::kBias - 40 + Pick(80));
      default: return static_cast<std::uint16_t>(1 + Pick(0x7FFD));
    }
  }

  Extended Finite(std::uint16_t exponent) {
    std::uint64_t significand = Significand();
    if (exponent == 0) significand >>= 1 + Pick(63);  // a denormal
    return Extended::FromFields(Coin(), exponent, significand);
  }

  Extended Any() { return Pick(20) == 0 ? Special() : Finite(Exponent()); }

  Extended Special() {
    switch (Pick(8)) {
      case 0: return Extended::Zero(Coin());
      case 5: return Extended::FromFields(Coin(), 0x7FFF, 0x8000000000000000ULL | (Bits() >> 2 | 1));  // signalling NaN
      case 6: return Extended::FromFields(Coin(), static_cast<std::uint16_t>(Pick(0x8000)), Bits() >> 1);  // unnormal, pseudo-NaN
      case 7: return Extended::FromFields(Coin(), 0, Bits() | Extended::kIntegerBit);  // pseudo-denormal
      case 1: return Extended::Infinity(Coin());
      case 2: return Extended::FromFields(Coin(), 0x7FFF, 0xC000000000000000ULL | (Bits() >> 2));  // quiet NaN
      case 3: return Extended::FromFields(Coin(), 0, Bits() >> (1 + Pick(63)));                   // denormal
      default: return Extended::FromFields(Coin(), 1, Extended::kIntegerBit);                    // smallest normal
    }
  }

  // b within a few units in the last place of ±a.
  Extended Near(Extended a) {
    const std::uint64_t delta = Pick(4);
    std::uint64_t significand = Coin() ? a.Significand() + delta : a.Significand() - delta;
    significand |= a.BiasedExponent() == 0 ? 0 : Extended::kIntegerBit;
    return Extended::FromFields(Coin(), a.BiasedExponent(), significand);
  }

  static std::uint16_t Clamp(long exponent) {
    if (exponent < 0) return 0;
    if (exponent > 0x7FFE) return 0x7FFE;
    return static_cast<std::uint16_t>(exponent);
  }

  std::uint16_t Offset(Extended a, unsigned distance) {
    const long e = a.BiasedExponent();
    return Clamp(Coin() ? e + static_cast<long>(distance) : e - static_cast<long>(distance));
  }

  Extended WithExponent(std::uint16_t exponent) { return Finite(exponent); }

  // Exponents chosen so that the result lands near the overflow threshold or in the
  // denormal range for the operation at hand.
  std::pair<Extended, Extended> Stressing(char op, Extended a) {
    const long ea = a.BiasedExponent();
    const long slack = static_cast<long>(Pick(5)) - 2;
    const bool high = Coin();
    long eb = 0;
    switch (op) {
      case '*': eb = (high ? 0x7FFE : 0) - ea + Extended::kBias + slack - (high ? 0 : static_cast<long>(Pick(66))); break;
      case '/': eb = ea - (high ? 0x7FFE : 0) + Extended::kBias + slack + (high ? 0 : static_cast<long>(Pick(66))); break;
      default: return {Finite(high ? 0x7FFE : static_cast<std::uint16_t>(Pick(3))),
                       Finite(high ? 0x7FFE : static_cast<std::uint16_t>(Pick(3)))};
    }
    if (eb < 1 || eb > 0x7FFE) return {a, Any()};
    return {a, Finite(static_cast<std::uint16_t>(eb))};
  }

  // The full product of two 64-bit numbers, from 32-bit halves (no 128-bit type needed).
  static std::pair<std::uint64_t, std::uint64_t> Product(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32, b0 = b & 0xFFFFFFFF, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFF)};
  }

  // A normal exponent field of the given parity (that of the field's last bit).
  std::uint16_t ExponentOfParity(unsigned parity) {
    std::uint16_t exponent = Exponent();
    if (exponent == 0) exponent = 1;
    if ((exponent & 1u) != (parity & 1u)) {
      exponent = exponent == 0x7FFE ? 0x7FFD : static_cast<std::uint16_t>(exponent + 1);
    }
    return exponent;
  }

  // An operand within a unit or two in the last place of (s + 1/2)² · 2^2j for a random
  // 64-bit s: its root is within about 2^-64 units of a midpoint between two neighbours,
  // where a root that is a bit off rounds the wrong way. (2s + 1)² = 4(s² + s) + 1, whose
  // top 64 bits are those of s² + s, a number of 127 or 128 bits.
  Extended NearMidpointSquare() {
    const std::uint64_t root = Bits() | Extended::kIntegerBit;
    auto [high, low] = Product(root, root);
    low += root;
    if (low < root) ++high;
    const unsigned leadingZero = (high >> 63) == 0 ? 1 : 0;
    std::uint64_t significand = leadingZero != 0 ? (high << 1) | (low >> 63) : high;
    const std::uint64_t nudged = significand + Pick(4) - 1;  // the truncation and its neighbours
    if ((nudged & Extended::kIntegerBit) != 0) significand = nudged;
    // The value is significand · 2^(field - 16446), and (2s + 1)² is significand ·
    // 2^(66 - leadingZero) nearly: the field has the parity of leadingZero.
    return Extended::FromFields(false, ExponentOfParity(leadingZero), significand);
  }

  // The square of a number of up to 32 bits times an even power of two: a normal one, or
  // now and then a denormal (the square shifted up by an odd count under a zero field).
  Extended ExactSquare() {
    const std::uint64_t root = (Bits() >> (32 + Pick(32))) | 1;
    const std::uint64_t square = root * root;
    const int leadingZeros = std::countl_zero(square);
    if (leadingZeros >= 2 && Coin()) {
      const int shift = 1 + 2 * static_cast<int>(Pick(static_cast<unsigned>(leadingZeros) / 2));
      return Extended::FromFields(false, 0, square << shift);  // square · 2^(shift - 16445)
    }
    // square · 2^leadingZeros · 2^(field - 16446): the field has the parity of leadingZeros.
    return Extended::FromFields(false, ExponentOfParity(static_cast<unsigned>(leadingZeros)),
                                square << leadingZeros);
  }

  std::mt19937_64 random_;
};

}  // namespace operands
