// SPDX-License-Identifier: MIT
#include "numeric/format_integer.h"

namespace numeric {

std::string_view FormatInteger(std::int32_t value, IntegerBuffer& buffer) {
  // The magnitude is taken unsigned so that -2147483648 has one. The digits are written
  // from the end of the buffer.
  std::uint32_t magnitude = value < 0 ? 0U - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  char* const end = buffer.data() + buffer.size();
  char* start = end;
  do {
    *--start = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) *--start = '-';
  return {start, static_cast<std::size_t>(end - start)};
}

std::string FormatInteger(std::int32_t value) {
  IntegerBuffer buffer;
  return std::string(FormatInteger(value, buffer));
}

}  // namespace numeric
