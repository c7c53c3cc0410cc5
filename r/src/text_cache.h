// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#define R_NO_REMAP
#include <Rinternals.h>

namespace prevalencesize {

// R's strings (CHARSXP) of the texts written last, so that a text that comes back
// (a sample size, a fault message) is not looked up in R's global string table again:
// a million rows hold some tens of thousands of distinct texts. A cached string is kept
// alive by the vector element it was first written to, so the cache serves only
// vectors that live at least as long as it does.
class TextCache {
 public:
  // Room for the texts of `rows` rows, at most 65536 of them.
  explicit TextCache(std::size_t rows = 0);

  // The string of `text`, in UTF-8. Calls R.
  SEXP String(std::string_view text);

 private:
  struct Entry {
    std::string text;
    SEXP string = nullptr;
  };
  std::vector<Entry> entries_;
};

}  // namespace prevalencesize
