// SPDX-License-Identifier: MIT
#include <array>
#include <cstdint>

#include "extended_internal.h"

namespace numeric {

using internal::OperandClass;
using wide::U128;

namespace {

// The root is estimated from a reciprocal square root, 1/√x, refined by Newton steps
// that need only multiplications, and then fixed exactly by its remainder. Every
// estimate is made from below, so that the fix only ever counts up and no estimate can
// wrap past 2^64. Throughout, h is the radicand's top word, from 2^62 up to 2^64.

// The top 64 bits of x, for both kinds of U128.
std::uint64_t TopWord(U128 x) { return static_cast<std::uint64_t>(x >> 64); }

// ⌊√x⌋, a bit at a time; only for building the table at compile time.
constexpr std::uint64_t FloorSquareRoot(std::uint64_t x) {
  std::uint64_t root = 0;
  for (std::uint64_t bit = std::uint64_t{1} << 62; bit != 0; bit >>= 2) {
    if (x >= root + bit) {
      x -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
  }
  return root;
}

// The seeds of the reciprocal root, indexed by h's top 9 bits, i = h >> 55 from 128 to
// 511: each is 2^46/√h at the geometric middle of its interval, h = 2^55 · √(i(i+1)), so
// ⌊(2^74 / (i(i+1)))^¼⌋, between 2^14 and 2^15. Over the interval 1/√h changes by a
// factor of at most √(129/128), so a seed is within 2^-9 of 2^46/√h, floor included.
constexpr int kSeedShift = 55;
constexpr std::uint64_t kFirstSeedIndex = 128;
constexpr auto kSeeds = [] {
  std::array<std::uint16_t, 512 - kFirstSeedIndex> seeds{};
  for (std::uint64_t i = kFirstSeedIndex; i < 512; ++i) {
    // ⌊2^74 / n⌋ for n = i(i+1) < 2^18, in two steps so that nothing exceeds 64 bits.
    const std::uint64_t n = i * (i + 1);
    const std::uint64_t high = (std::uint64_t{1} << 63) / n;
    const std::uint64_t low = (((std::uint64_t{1} << 63) % n) << 11) / n;
    seeds[i - kFirstSeedIndex] = static_cast<std::uint16_t>(FloorSquareRoot(FloorSquareRoot((high << 11) + low)));
  }
  return seeds;
}();

// One Newton step for 1/√x: y' = y + y · (1 − x·y²) / 2. Written y = (1 − ε)/√x, it gives
// y' = (1 − 3ε²/2 + ε³/2)/√x, at most 1/√x from either side ((u−1)²(u+2) ≥ 0 for
// u = y√x) and with about twice the correct bits. The error term 1 − x·y² is a signed
// fixed-point number, scaled by 2^60 in both steps below.
constexpr std::int64_t kOne = std::int64_t{1} << 60;

// ≈ 2^62/√h to within 2^-17: the seed (2^-9) after one step in 64-bit words, with h
// cut to its top 32 bits.
std::uint64_t ReciprocalRootTo17Bits(std::uint64_t h) {
  const auto y = static_cast<std::int64_t>(kSeeds[(h >> kSeedShift) - kFirstSeedIndex]);  // 2^46/√h
  // (h / 2^32) · y² ≈ 2^60, below 2^62; the error term is below 2^52 in magnitude.
  const std::int64_t error = kOne - static_cast<std::int64_t>((h >> 32) * static_cast<std::uint64_t>(y * y));
  // y · error / 2 in units of 2^62/√h: y · error · 2^16 / 2^61, the error cut by 2^8 first
  // so that the product stays below 2^60.
  return static_cast<std::uint64_t>((y << 16) + ((y * (error >> 8)) >> 37));
}

// Y ≈ 2^94/√h to within about 2^-34, and never above 2^94/√h − 1: the second step, in
// full, with h·y² rounded up (so that the error term is never too large) and every
// product and shift rounding down (arithmetic shifts floor negative values too). The
// −1 keeps the root's second half (RootFromBelow) from below as well.
std::uint64_t ReciprocalRoot(std::uint64_t h) {
  const std::uint64_t y = ReciprocalRootTo17Bits(h);  // below 2^31 + 2^15, so y² < 2^63
  const std::uint64_t squareTimesH = TopWord(U128(h) * (y * y)) + 1;  // ≥ h · y² / 2^64 ≈ 2^60
  const std::int64_t error = kOne - static_cast<std::int64_t>(squareTimesH);  // below 2^45 in magnitude
  // y · 2^32 · error / 2^61, the error cut by 2^14 first so that the product stays
  // below 2^62. Added modulo 2^64, as the correction may be negative; y · 2^32 may
  // exceed 2^63 a little, the sum never.
  const std::int64_t correction = (static_cast<std::int64_t>(y) * (error >> 14)) >> 15;
  return (y << 32) + static_cast<std::uint64_t>(correction) - 1;
}

// A root of radicand (2^126 up to 2^128) at most ⌊√radicand⌋ and a few units below it,
// from y ≤ 2^94/√h − 1 good to 2^-34: first s = h·y / 2^62 ≤ 2^32 √h, good to about 34
// bits, then the Newton step for the root, s + (radicand − s²) / (2√radicand), with
// y / 2^127 standing in for 1 / (2√radicand). Both are from below: 2^33 √h ≥ 2^64, and
// the −1 in y outweighs the amount by which √radicand + s may exceed 2^33 √h (below 2).
std::uint64_t RootFromBelow(U128 radicand, std::uint64_t y) {
  const std::uint64_t h = TopWord(radicand);
  const auto first = static_cast<std::uint64_t>((U128(h) * y) >> 62);
  // Exact, and not negative: first ≤ √radicand. About 2√radicand · (√radicand − first),
  // below 2^94 with y as good as it is; cut by 2^34 it fits a word with room to spare
  // (and had it not, the cut would only have made the step smaller).
  const U128 remainder = radicand - U128(first) * first;
  const std::uint64_t step = TopWord(U128(static_cast<std::uint64_t>(remainder >> 34)) * y) >> 29;
  return first + step;
}

// The root bits of radicand · 4, for a radicand of 2^126 up to 2^128: s = ⌊√radicand⌋ and
// the rounding bit below it, with the remainder's sticky bit below them, which rounds
// at bit 1 or above as the exact 4√radicand would. From the remainder r = radicand − s²
// (0 ≤ r ≤ 2s): the estimate counts up while (s + 1)² ≤ radicand, that is r > 2s; the
// rounding bit, ⌊2√radicand⌋ − 2s, is 1 when 4·radicand ≥ (2s + 1)², that is r > s; and
// the root is exact only when r = 0.
U128 RootWithStickyBit(U128 radicand) {
  std::uint64_t root = RootFromBelow(radicand, ReciprocalRoot(TopWord(radicand)));
  U128 remainder = radicand - U128(root) * root;
  // Once at most: the estimate falls short of √radicand by less than 1.1 (the step's
  // floor, and under 0.05 for the errors of y and of the step itself).
  while ((U128(root) << 1) < remainder) {
    remainder = remainder - ((U128(root) << 1) | 1);
    ++root;
  }
  const unsigned roundingBit = U128(root) < remainder ? 1 : 0;
  const unsigned stickyBit = remainder == U128(0) ? 0 : 1;
  return (U128(root) << 2) | U128((roundingBit << 1) | stickyBit);
}

}  // namespace

// The operand is significand · 2^e, the significand normalised (a denormal's too, so
// that its exponent drops below the format's). Shifted up by 63 or 64 bits, whichever
// leaves e − shift even, the significand is a radicand of 2^126 up to 2^128 with
// √operand = √radicand · 2^((e − shift) / 2); its root is taken to 65 bits with a sticky
// bit for the remainder (RootWithStickyBit) and rounded once, by RoundAndPack. No root
// overflows or underflows: roots of finite operands lie between 2^-8223 and 2^8192.
// Exact ties cannot occur (a 65-bit odd number squared has more than 64 significant
// bits), but the rounding is the one all the operations share.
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
