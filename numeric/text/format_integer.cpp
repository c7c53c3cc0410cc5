// SPDX-License-Identifier: MIT
#include "numeric/format_integer.h"

namespace numeric {

std::string FormatInteger(std::int32_t value) {
  // The magnitude is taken unsigned so that -2147483648 has one.
  std::uint32_t magnitude = value < 0 ? 0U - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  char digits[10];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);

  std::string text;
  if (value < 0) text.push_back('-');
  while (count > 0) text.push_back(digits[--count]);
  return text;
}

}  // namespace numeric
