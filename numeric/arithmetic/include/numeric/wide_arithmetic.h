// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstdint>

// 128-bit helpers for the extended arithmetic. Where the compiler has a 128-bit integer
// it is used; elsewhere (32-bit targets) a two-word type with the same operators stands
// in, so the arithmetic is the same code, and the same results, everywhere. WebAssembly
// takes the two-word type too: its compiler turns every 128-bit shift by a variable
// count into a call, which cost a calculation about a tenth of its time.
namespace numeric::wide {

#if defined(__SIZEOF_INT128__) && !defined(NUMERIC_PORTABLE_WIDE) && !defined(__wasm__)

__extension__ using U128 = unsigned __int128;

inline std::uint64_t High(U128 x) { return static_cast<std::uint64_t>(x >> 64); }
inline std::uint64_t Low(U128 x) { return static_cast<std::uint64_t>(x); }

#else

class U128 {
 public:
  constexpr U128() = default;
  constexpr U128(std::uint64_t low) : low_(low) {}  // NOLINT: widening, as for a built-in integer
  constexpr U128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}
  constexpr explicit operator std::uint64_t() const { return low_; }

  friend constexpr std::uint64_t High(U128 x) { return x.high_; }
  friend constexpr std::uint64_t Low(U128 x) { return x.low_; }

  friend constexpr U128 operator<<(U128 x, unsigned n) {
    if (n == 0) return x;
    if (n >= 64) return {n >= 128 ? 0 : x.low_ << (n - 64), 0};
    return {(x.high_ << n) | (x.low_ >> (64 - n)), x.low_ << n};
  }
  friend constexpr U128 operator>>(U128 x, unsigned n) {
    if (n == 0) return x;
    if (n >= 64) return {0, n >= 128 ? 0 : x.high_ >> (n - 64)};
    return {x.high_ >> n, (x.low_ >> n) | (x.high_ << (64 - n))};
  }
  friend constexpr U128 operator<<(U128 x, int n) { return x << static_cast<unsigned>(n); }
  friend constexpr U128 operator>>(U128 x, int n) { return x >> static_cast<unsigned>(n); }
  friend constexpr U128 operator|(U128 a, U128 b) { return {a.high_ | b.high_, a.low_ | b.low_}; }
  friend constexpr U128 operator&(U128 a, U128 b) { return {a.high_ & b.high_, a.low_ & b.low_}; }
  friend constexpr U128 operator+(U128 a, U128 b) {
    const std::uint64_t low = a.low_ + b.low_;
    return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
  }
  friend constexpr U128 operator-(U128 a, U128 b) {
    return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
  }
  // The low 128 bits of the product.
  friend constexpr U128 operator*(U128 a, U128 b) {
    const U128 product = Multiply64(a.low_, b.low_);
    return {product.high_ + a.high_ * b.low_ + a.low_ * b.high_, product.low_};
  }
  U128& operator<<=(int n) { return *this = *this << n; }
  friend constexpr bool operator==(U128 a, U128 b) = default;
  friend constexpr bool operator<(U128 a, U128 b) {
    return a.high_ != b.high_ ? a.high_ < b.high_ : a.low_ < b.low_;
  }

 private:
  static constexpr U128 Multiply64(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32, b0 = b & 0xFFFFFFFF, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFF)};
  }

  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

#endif

inline int CountLeadingZeros(U128 x) {
  const std::uint64_t high = High(x);
  return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(Low(x));
}

// x shifted right by `count`, with every bit shifted out ORed into bit 0 ("jamming"),
// so that the result still tells whether the exact value had anything below.
inline U128 ShiftRightJam(U128 x, unsigned count) {
  if (count == 0) return x;
  if (count >= 128) return x != U128(0) ? 1 : 0;
  const bool lost = (x << (128 - count)) != U128(0);
  return (x >> count) | U128(lost ? 1 : 0);
}

struct QuotientRemainder {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

// (high:low) / divisor, for high < divisor, in two 32-bit quotient digits, each from a
// 64-bit division and corrected at most twice (long division with a normalised divisor,
// as in Knuth's algorithm D). Targets without a 128-by-64 instruction use it: their
// compilers turn a 128-bit division into a far slower general routine.
inline QuotientRemainder DivideByDigits(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
  constexpr std::uint64_t kDigit = std::uint64_t{1} << 32;
  constexpr std::uint64_t kDigitMask = kDigit - 1;
  const int shift = std::countl_zero(divisor);
  const std::uint64_t v = divisor << shift;
  const std::uint64_t vHigh = v >> 32, vLow = v & kDigitMask;
  // The dividend shifted with the divisor: top word `top`, then the two low digits.
  const std::uint64_t top = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
  const std::uint64_t lowShifted = low << shift;
  const std::uint64_t digits[2] = {lowShifted >> 32, lowShifted & kDigitMask};

  std::uint64_t partial = top;  // below v: the remainder so far, before the next digit
  std::uint64_t quotient = 0;
  for (const std::uint64_t digit : digits) {
    // Estimate the digit from the top words, then correct it; rest < kDigit keeps
    // rest * kDigit within 64 bits.
    std::uint64_t estimate = partial / vHigh;
    std::uint64_t rest = partial - estimate * vHigh;
    while (estimate >= kDigit || estimate * vLow > ((rest << 32) | digit)) {
      --estimate;
      rest += vHigh;
      if (rest >= kDigit) break;
    }
    // (partial:digit) - estimate * v, which is below v; computed modulo 2^64.
    partial = ((partial << 32) | digit) - estimate * v;
    quotient = (quotient << 32) | estimate;
  }
  return {quotient, partial >> shift};
}

// (high:low) / divisor, for high < divisor, so that the quotient fits in 64 bits.
inline QuotientRemainder Divide128By64(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(NUMERIC_PORTABLE_WIDE)
  std::uint64_t quotient, remainder;
  __asm__("divq %[d]" : "=a"(quotient), "=d"(remainder) : "d"(high), "a"(low), [d] "rm"(divisor));
  return {quotient, remainder};
#else
  return DivideByDigits(high, low, divisor);
#endif
}

}  // namespace numeric::wide
