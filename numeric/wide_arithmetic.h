#pragma once

#include <bit>
#include <cstdint>

// 128-bit helpers for the extended arithmetic.
namespace numeric::wide {

__extension__ using U128 = unsigned __int128;

inline int CountLeadingZeros(U128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64);
  return high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(static_cast<std::uint64_t>(x));
}

// x shifted right by `count`, with every bit shifted out ORed into bit 0 ("jamming"),
// so that the result still tells whether the exact value had anything below.
inline U128 ShiftRightJam(U128 x, unsigned count) {
  if (count == 0) return x;
  if (count >= 128) return x != 0 ? 1 : 0;
  const bool lost = (x << (128 - count)) != 0;
  return (x >> count) | (lost ? 1 : 0);
}

struct QuotientRemainder {
  std::uint64_t quotient;
  std::uint64_t remainder;
};

// (high:low) / divisor, for high < divisor, so that the quotient fits in 64 bits.
inline QuotientRemainder Divide128By64(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  std::uint64_t quotient, remainder;
  __asm__("divq %[d]" : "=a"(quotient), "=d"(remainder) : "d"(high), "a"(low), [d] "rm"(divisor));
  return {quotient, remainder};
#else
  const U128 dividend = (static_cast<U128>(high) << 64) | low;
  return {static_cast<std::uint64_t>(dividend / divisor), static_cast<std::uint64_t>(dividend % divisor)};
#endif
}

}  // namespace numeric::wide
