// SPDX-License-Identifier: MIT
#include "batch/csv_plain_line.h"

#include <array>

namespace calc {

namespace {

enum ByteKind : unsigned char { kText, kComma, kQuote, kLineBreak };

// Looked up rather than compared one by one: every byte of the input passes here.
constexpr std::array<ByteKind, 256> kByteKinds = [] {
  std::array<ByteKind, 256> kinds{};
  kinds[','] = kComma;
  kinds['"'] = kQuote;
  kinds['\r'] = kLineBreak;
  kinds['\n'] = kLineBreak;
  return kinds;
}();

}  // namespace

PlainLine SplitPlainLine(std::string_view bytes, std::size_t maxFields, std::vector<std::string_view>& fields) {
  fields.clear();
  const char* const begin = bytes.data();
  const char* const end = begin + bytes.size();
  const char* field = begin;
  for (const char* at = begin; at != end; ++at) {
    switch (kByteKinds[static_cast<unsigned char>(*at)]) {
      case kText:
        break;
      case kComma:
        if (fields.size() <= maxFields) fields.emplace_back(field, static_cast<std::size_t>(at - field));
        field = at + 1;
        break;
      case kQuote:
        return {};
      case kLineBreak:
        if (at != begin && fields.size() <= maxFields) {
          fields.emplace_back(field, static_cast<std::size_t>(at - field));
        }
        return {static_cast<std::size_t>(at - begin) + 1, *at};
    }
  }
  return {};
}

}  // namespace calc
