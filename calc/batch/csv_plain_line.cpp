// SPDX-License-Identifier: MIT
#include "batch/csv_plain_line.h"

#include <array>
#include <bit>
#include <cstdint>

namespace calc {

namespace {

enum ByteKind : unsigned char { kText, kComma, kQuote, kLineBreak };

constexpr std::array<ByteKind, 256> kByteKinds = [] {
  std::array<ByteKind, 256> kinds{};
  kinds[','] = kComma;
  kinds['"'] = kQuote;
  kinds['\r'] = kLineBreak;
  kinds['\n'] = kLineBreak;
  return kinds;
}();

// Every byte that is not text is below this one.
constexpr unsigned char kAboveSpecialBytes = ',' + 1;
static_assert('"' < kAboveSpecialBytes && '\r' < kAboveSpecialBytes && '\n' < kAboveSpecialBytes);

// Up to eight bytes as a word, the first in the lowest bits; missing bytes are 0xFF,
// which is text.
std::uint64_t WordAt(const char* at, std::size_t count) {
  std::uint64_t word = count == 8 ? 0 : ~std::uint64_t{0} << (8 * count);
  for (std::size_t i = 0; i < count; ++i) word |= std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
  return word;
}

// The bytes of `word` below kAboveSpecialBytes, marked by their high bit: eight bytes
// at a time, since every byte of the input passes here. (b | 0x80) - limit borrows
// from no other byte, so the marks are exact and can be taken one by one from the
// lowest. Most bytes of most files (digits, points, letters) are above the limit.
std::uint64_t LowBytes(std::uint64_t word) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  constexpr std::uint64_t kLimits = 0x0101010101010101 * kAboveSpecialBytes;
  return ~((word | kHighBits) - kLimits) & ~word & kHighBits;
}

}  // namespace

PlainLine SplitPlainLine(std::string_view bytes, std::size_t maxFields, std::vector<std::string_view>& fields) {
  fields.clear();
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  const char* field = begin;
  for (const char* word = begin; word < end; word += 8) {
    const std::size_t count = end - word >= 8 ? 8 : static_cast<std::size_t>(end - word);
    // A constant 8 lets the compiler make one load of the byte-by-byte assembly, which
    // keeps the first byte lowest on every CPU.
    for (std::uint64_t marks = LowBytes(count == 8 ? WordAt(word, 8) : WordAt(word, count)); marks != 0;
         marks &= marks - 1) {
      const char* const at = word + std::countr_zero(marks) / 8;
      const ByteKind kind = kByteKinds[static_cast<unsigned char>(*at)];
      if (kind == kComma) {  // the most common first
        if (fields.size() <= maxFields) fields.emplace_back(field, static_cast<std::size_t>(at - field));
        field = at + 1;
      } else if (kind == kLineBreak) {
        if (at != begin && fields.size() <= maxFields) {
          fields.emplace_back(field, static_cast<std::size_t>(at - field));
        }
        return {static_cast<std::size_t>(at - begin) + 1, *at};
      } else if (kind == kQuote) {
        return {};
      }
    }
  }
  return {};
}

}  // namespace calc
