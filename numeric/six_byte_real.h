#pragma once

#include <array>
#include <cstdint>

#include "numeric/extended.h"

namespace numeric {

// The six-byte real that holds every input and kept intermediate value: byte 0 the
// exponent with bias 129 (0 means zero), bytes 1 to 5 a 39-bit fraction, least
// significant first, and in the top bit of byte 5 the sign. The significand's
// leading 1 is not stored.
class SixByteReal {
 public:
  constexpr SixByteReal() = default;  // zero

  static constexpr SixByteReal FromBytes(const std::array<std::uint8_t, 6>& bytes) {
    SixByteReal real;
    real.bytes_ = bytes;
    return real;
  }
  constexpr const std::array<std::uint8_t, 6>& Bytes() const { return bytes_; }

  friend constexpr bool operator==(const SixByteReal&, const SixByteReal&) = default;

 private:
  std::array<std::uint8_t, 6> bytes_{};
};

// Exact; an exponent byte of 0 gives +0 whatever the other bytes hold.
Extended ToExtended(SixByteReal real);

// Rounds to 40 significant bits on the highest dropped bit alone (to nearest, ties
// away from zero), gives zero (sign dropped) below the range and raises EOverflow
// from 2^127 - 2^86 upward, for infinities and for NaNs.
SixByteReal ToSixByteReal(Extended value);

}  // namespace numeric
