// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace calc {

// A line of CSV without quotes: its fields are the text between its commas, exactly
// as written, so it can be split without the parser's states.
struct PlainLine {
  std::size_t size = 0;  // its bytes, with the line break; 0 when it is no plain line
  int terminator = 0;    // '\n' or '\r' (the LF of CR LF is not part of the line)
};

// Splits the line at the start of `bytes` into `fields` when it ends in a line break
// (LF or CR) and has no quote; otherwise gives a size of 0. An empty line has no
// fields. At most `maxFields` + 1 fields are kept, which is enough to tell a line of
// too many fields, and keeps memory bounded.
PlainLine SplitPlainLine(std::string_view bytes, std::size_t maxFields, std::vector<std::string_view>& fields);

}  // namespace calc
