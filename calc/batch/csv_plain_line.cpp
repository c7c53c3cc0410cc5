// SPDX-License-Identifier: MIT
#include "batch/csv_plain_line.h"

#include <bit>
#include <cstdint>

namespace calc {

namespace {

// Up to eight bytes as a word, the first in the lowest bits; missing bytes are 0.
std::uint64_t WordAt(const char* at, std::size_t count) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i) word |= std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
  return word;
}

// The bytes of `word` that are `c`, marked by their high bit. The marks are exact
// (no carry crosses a byte), so they can be taken one by one from the lowest.
std::uint64_t Marks(std::uint64_t word, unsigned char c) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7F;
  const std::uint64_t differences = word ^ (kOnes * c);
  return ~(((differences & kLowBits) + kLowBits) | differences | kLowBits);
}

// Commas, quotes and line breaks: eight bytes at a time, since every byte of the
// input passes here.
std::uint64_t SpecialBytes(std::uint64_t word) {
  return Marks(word, ',') | Marks(word, '"') | Marks(word, '\r') | Marks(word, '\n');
}

}  // namespace

PlainLine SplitPlainLine(std::string_view bytes, std::size_t maxFields, std::vector<std::string_view>& fields) {
  fields.clear();
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  const char* field = begin;
  for (const char* word = begin; word < end; word += 8) {
    const std::size_t count = end - word >= 8 ? 8 : static_cast<std::size_t>(end - word);
    for (std::uint64_t marks = SpecialBytes(count == 8 ? WordAt(word, 8) : WordAt(word, count)); marks != 0;
         marks &= marks - 1) {
      const char* const at = word + std::countr_zero(marks) / 8;
      if (*at == '"') return {};
      if (fields.size() <= maxFields && (*at == ',' || at != begin)) {
        fields.emplace_back(field, static_cast<std::size_t>(at - field));
      }
      if (*at != ',') return {static_cast<std::size_t>(at - begin) + 1, *at};
      field = at + 1;
    }
  }
  return {};
}

}  // namespace calc
