// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// A tiny arbitrary-size natural number, enough to know powers of ten and the exact
// values of extended numbers independently of the code under test.
class BigNatural {
 public:
  BigNatural() = default;
  explicit BigNatural(std::uint64_t value);

  BigNatural& MultiplyBy(std::uint32_t factor);
  BigNatural& Add(std::uint32_t addend);
  BigNatural& ShiftLeft(std::size_t bits);
  std::uint32_t DivideBy(std::uint32_t divisor);  // returns the remainder
  BigNatural Times(const BigNatural& factor) const;  // the full product

  friend bool operator==(const BigNatural&, const BigNatural&) = default;
  friend bool operator<(const BigNatural& a, const BigNatural& b);

  bool IsZero() const { return limbs_.empty(); }
  std::size_t BitLength() const;
  bool Bit(std::size_t index) const;
  bool AnyBitBelow(std::size_t index) const;
  std::uint64_t Bits64From(std::size_t index) const;  // bits index .. index+63
  std::string Decimal() const;

  static BigNatural PowerOf(std::uint32_t base, std::size_t exponent);
  static BigNatural FromDecimal(std::string_view digits);  // digits only, e.g. "19599639845"

 private:
  void Trim();
  std::vector<std::uint32_t> limbs_;  // least significant first
};

}  // namespace testing_support
