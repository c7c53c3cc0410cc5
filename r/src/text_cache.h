// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#define R_NO_REMAP
#include <Rinternals.h>

namespace prevalencesize {

// R's strings (CHARSXP) of the texts written last, so that a text that comes back
// (a sample size, a fault message) is not looked up in R's global string table again:
// a million rows hold only a few thousand distinct texts. A cached string is kept
// alive by the vector element it was first written to, so the cache serves only
// vectors that live at least as long as it does.
class TextCache {
 public:
  // The string of `text`, in UTF-8. Calls R.
  SEXP String(std::string_view text);

 private:
  struct Entry {
    std::string text;
    SEXP string = nullptr;
  };
  static constexpr std::size_t kEntries = 4096;
  std::array<Entry, kEntries> entries_{};
};

}  // namespace prevalencesize
