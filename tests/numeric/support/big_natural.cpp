// SPDX-License-Identifier: MIT
#include "big_natural.h"

#include <algorithm>

namespace testing_support {

// The value is split into 32-bit limbs, least significant first. Zero gives no limbs at all, and
// an empty vector is what IsZero treats as zero.
BigNatural::BigNatural(std::uint64_t value) {
  while (value != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(value));
    value >>= 32;
  }
}

// Trim keeps the rule that the top limb is never zero. Size comparisons in operator< and the
// defaulted == rely on it.
void BigNatural::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

// Each step fits 64 bits, because (2^32 - 1)^2 + (2^32 - 1) < 2^64. A factor of zero leaves only
// zero limbs, which Trim clears back to the empty form.
BigNatural& BigNatural::MultiplyBy(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (auto& limb : limbs_) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  Trim();
  return *this;
}

// The loop stops as soon as the carry is spent. On zero, the addend becomes the only limb, and
// adding 0 leaves zero empty. No top limb can become zero here, so no Trim is needed.
BigNatural& BigNatural::Add(std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (auto& limb : limbs_) {
    if (carry == 0) break;
    const std::uint64_t sum = std::uint64_t{limb} + carry;
    limb = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  return *this;
}

// Long multiplication into m + n limbs. Row i adds limbs_[i] times each factor limb into slots
// i..i+n-1.
BigNatural BigNatural::Times(const BigNatural& factor) const {
  BigNatural product;
  if (IsZero() || factor.IsZero()) return product;
  product.limbs_.assign(limbs_.size() + factor.limbs_.size(), 0);
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < factor.limbs_.size(); ++j) {
      // At most (2^32 - 1)^2 + 2 (2^32 - 1) = 2^64 - 1: no overflow.
      const std::uint64_t sum = std::uint64_t{limbs_[i]} * factor.limbs_[j] + product.limbs_[i + j] + carry;
      product.limbs_[i + j] = static_cast<std::uint32_t>(sum);
      carry = sum >> 32;
    }
    // Slot i + n is still zero here, because earlier rows reach at most slot i + n - 1, so the
    // carry is stored rather than added.
    product.limbs_[i + factor.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  product.Trim();
  return product;
}

// With trimmed limbs, more limbs means a larger number. Otherwise the first differing limb, from
// the top, decides.
bool operator<(const BigNatural& a, const BigNatural& b) {
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size();
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i];
  }
  return false;
}

// Whole limbs of zero are prepended for bits / 32, then the rest shifts within limbs, carrying
// spill upward. rest == 0 is split out because shifting a 32-bit value by 32 is undefined. For
// example, 1 shifted by 33 gives limbs {0, 2}.
BigNatural& BigNatural::ShiftLeft(std::size_t bits) {
  if (IsZero()) return *this;
  const std::size_t words = bits / 32;
  const unsigned rest = static_cast<unsigned>(bits % 32);
  std::vector<std::uint32_t> shifted(words, 0);
  std::uint32_t carry = 0;
  for (const auto limb : limbs_) {
    shifted.push_back(rest == 0 ? limb : (limb << rest) | carry);
    carry = rest == 0 ? 0 : limb >> (32 - rest);
  }
  if (carry != 0) shifted.push_back(carry);
  limbs_ = std::move(shifted);
  return *this;
}

// Division runs from the top limb down. The remainder stays below the divisor, so current <
// divisor × 2^32 and each quotient digit fits 32 bits.
std::uint32_t BigNatural::DivideBy(std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (auto it = limbs_.rbegin(); it != limbs_.rend(); ++it) {
    const std::uint64_t current = (remainder << 32) | *it;
    *it = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  Trim();
  return static_cast<std::uint32_t>(remainder);
}

// Each lower limb counts 32 bits, plus the bits of the top limb. For example, 2^32 has limbs {0,
// 1}, giving 32 + 1 = 33.
std::size_t BigNatural::BitLength() const {
  if (IsZero()) return 0;
  std::size_t length = 32 * (limbs_.size() - 1);
  for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) ++length;
  return length;
}

// An index past the top limb reads as 0, so Bits64From and AnyBitBelow can run past the end
// safely.
bool BigNatural::Bit(std::size_t index) const {
  const std::size_t word = index / 32;
  return word < limbs_.size() && ((limbs_[word] >> (index % 32)) & 1) != 0;
}

bool BigNatural::AnyBitBelow(std::size_t index) const {
  for (std::size_t i = 0; i < index; ++i) {
    if (Bit(i)) return true;
  }
  return false;
}

// Bit index + i becomes bit i of the result. Bits above the number come out as zeros.
std::uint64_t BigNatural::Bits64From(std::size_t index) const {
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < 64; ++i) {
    if (Bit(index + i)) bits |= std::uint64_t{1} << i;
  }
  return bits;
}

// Remainders of repeated division by 10 give digits least significant first, hence the reverse.
std::string BigNatural::Decimal() const {
  if (IsZero()) return "0";
  BigNatural rest = *this;
  std::string digits;
  while (!rest.IsZero()) digits.push_back(static_cast<char>('0' + rest.DivideBy(10)));
  std::reverse(digits.begin(), digits.end());
  return digits;
}

// The power is built by repeated single-limb multiplication, starting from 1, so exponent 0 gives
// 1.
BigNatural BigNatural::PowerOf(std::uint32_t base, std::size_t exponent) {
  BigNatural power(1);
  for (std::size_t i = 0; i < exponent; ++i) power.MultiplyBy(base);
  return power;
}

// Each character is taken as a digit with no check, in the form value × 10 + digit.
BigNatural BigNatural::FromDecimal(std::string_view digits) {
  BigNatural value;
  for (const char digit : digits) value.MultiplyBy(10).Add(static_cast<std::uint32_t>(digit - '0'));
  return value;
}

}  // namespace testing_support
