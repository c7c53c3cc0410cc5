// SPDX-License-Identifier: MIT
#include "text_cache.h"

#include <algorithm>
#include <bit>

namespace prevalencesize {

namespace {

// FNV-1a: the few bytes of a cell spread over the entries.
std::size_t Hash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return static_cast<std::size_t>(hash ^ (hash >> 32));
}

}  // namespace

TextCache::TextCache(std::size_t rows) : entries_(std::bit_ceil(std::clamp<std::size_t>(rows, 16, 65536))) {}

SEXP TextCache::String(std::string_view text) {
  if (text.empty()) return R_BlankString;
  Entry& entry = entries_[Hash(text) & (entries_.size() - 1)];
  if (entry.string == nullptr || entry.text != text) {
    entry.string = nullptr;  // not left pointing at the old string should R fail below
    entry.text.assign(text);
    entry.string = Rf_mkCharLenCE(text.data(), static_cast<int>(text.size()), CE_UTF8);
  }
  return entry.string;
}

}  // namespace prevalencesize
