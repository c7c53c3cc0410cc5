// SPDX-License-Identifier: MIT
#include "numeric/format_integer.h"

#include <iterator>

namespace numeric {

std::string FormatInteger(std::int32_t value) {
  // The magnitude is taken unsigned so that -2147483648 has one. The digits are written
  // from the end of a buffer, so that the text is made in one piece.
  std::uint32_t magnitude = value < 0 ? 0U - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  char text[11];
  char* start = std::end(text);
  do {
    *--start = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--start = '-';
  return std::string(start, std::end(text));
}

}  // namespace numeric
