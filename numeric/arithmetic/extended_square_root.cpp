// SPDX-License-Identifier: MIT
#include "extended_internal.h"

namespace numeric {

using internal::OperandClass;
using wide::U128;

namespace {

// The root bits the digit-by-digit square root makes: the 64 the result keeps and one
// below them, the rounding bit.
constexpr int kRootBits = 65;

// The square root of radicand · 4, for a radicand of 2^126 up to 2^128, as by hand in
// base 2: each step brings down the next two bits of the radicand (zeros once its 128
// are used up), doubles the root and keeps the new bit 1 when the remainder still
// covers (2 · root + 1)² − (2 · root)² = 4 · root + 1. After kRootBits steps the root
// is ⌊2√radicand⌋, of exactly 65 bits, and the remainder, below 2 · root + 1, is zero
// exactly when that root is exact. Returned as root · 2 with the remainder's sticky bit
// below it, which rounds at bit 1 or above as the exact 4√radicand would.
U128 RootWithStickyBit(U128 radicand) {
  U128 root = 0;
  U128 remainder = 0;  // below 2^67 throughout
  for (int step = 0; step < kRootBits; ++step) {
    const auto pair = static_cast<std::uint64_t>(radicand >> 126);
    radicand <<= 2;
    remainder = (remainder << 2) | pair;
    const U128 trial = (root << 2) | 1;
    root = root << 1;
    if (!(remainder < trial)) {
      remainder = remainder - trial;
      root = root | 1;
    }
  }
  return (root << 1) | U128(remainder == U128(0) ? 0 : 1);
}

}  // namespace

// The operand is significand · 2^e, the significand normalised (a denormal's too, so
// that its exponent drops below the format's). Shifted up by 63 or 64 bits, whichever
// leaves e − shift even, the significand is a radicand of 2^126 up to 2^128 with
// √operand = √radicand · 2^((e − shift) / 2); its root is taken digit by digit to 65
// bits with a sticky bit for the remainder (RootWithStickyBit) and rounded once, by
// RoundAndPack. No root overflows or underflows: roots of finite operands lie between
// 2^-8223 and 2^8192. Exact ties cannot occur (a 65-bit odd number squared has more
// than 64 significant bits), but the rounding is the one all the operations share.
Extended SquareRoot(Extended a) {
  const OperandClass c = internal::Classify(a);
  if (const auto nan = internal::NaNOperandResult(a, c)) return *nan;
  if (c == OperandClass::Zero) return a;  // √−0 = −0
  if (a.IsNegative()) internal::RaiseInvalidOperation();  // −∞ too
  if (c == OperandClass::Infinity) return a;

  const internal::Unpacked x = internal::Unpack(a);
  const std::int32_t e = x.exponent - Extended::kBias - 63;
  const int shift = (e & 1) != 0 ? 63 : 64;
  const U128 root = RootWithStickyBit(static_cast<U128>(x.significand) << shift);
  // root ≈ 4√radicand, and RoundAndPack reads its value as root · 2^(exponent − 16383 − 127).
  return internal::RoundAndPack(false, (e - shift) / 2 - 2 + Extended::kBias + 127, root);
}

}  // namespace numeric
