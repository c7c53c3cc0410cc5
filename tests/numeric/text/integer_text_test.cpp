// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "numeric/format_integer.h"
#include "numeric/limit_length.h"

namespace {

// Plain decimal with a minus only for negatives. INT32_MIN is written in full.
TEST(FormatInteger, SignAndDigitsWithoutPadding) {
  const struct {
    std::int32_t value;
    const char* text;
  } cases[] = {
      {0, "0"}, {5000, "5000"}, {-7, "-7"}, {10, "10"}, {-1000000000, "-1000000000"},
      {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"},
  };
  for (const auto& c : cases) EXPECT_EQ(numeric::FormatInteger(c.value), c.text);
}

// Keeps the first maxLength characters without rounding, so a limit of 0 gives empty text.
TEST(LimitLength, KeepsAtMostTheFirstCharacters) {
  const struct {
    const char* text;
    std::size_t maxLength;
    const char* result;
  } cases[] = {
      {"-2147483648", 10, "-214748364"},
      {" 1.50000000000000E+0000", 4, " 1.5"},
      {"123", 10, "123"},
      {"1234567890", 10, "1234567890"},
      {"", 10, ""},
      {"abc", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(numeric::LimitLength(c.text, c.maxLength), c.result);
}

}  // namespace
