// SPDX-License-Identifier: MIT
#include "numeric/format_fixed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "exact_value.h"
#include "split_mix64.h"
#include "stored_input.h"

namespace {

using numeric::Extended;
using testing_support::Dyadic;
using testing_support::StoredValue;

// The expected result where 2^62 − 1/2 ties to the even 2^62.
constexpr std::int64_t kTwoTo62 = std::int64_t{1} << 62;

// fixed is the padded text, and trimmed is the same text with trailing zeros and a bare point
// dropped. An empty string in both marks a value that cannot be shown.
struct FixedCase {
  const char* what;
  Extended value;
  int decimals;
  const char* fixed;
  const char* trimmed;
};

TEST(FormatFixed, RoundsTheExactValueHalfToEvenAndTrims) {
  // Stored values are judged by their exact binary value, so stored 0.1 lies above 0.1. True ties
  // such as 0.125 go to the even digit. Magnitudes past 2^63 − 1 once scaled by 10^decimals give
  // empty text: 2^49 × 10^4 fits, but 2^50 × 10^4 does not.
  const FixedCase cases[] = {
      {"stored 1.38", StoredValue("1.38"), 4, "1.3800", "1.38"},
      {"stored 15.8", StoredValue("15.8"), 4, "15.8000", "15.8"},
      {"stored 19.0667", StoredValue("19.0667"), 4, "19.0667", "19.0667"},
      {"2", Dyadic(2, 0), 4, "2.0000", "2"},
      {"0.5", Dyadic(1, -1), 2, "0.50", "0.5"},
      {"7", Dyadic(7, 0), 0, "7", "7"},
      {"stored 0.1 (above 0.1)", StoredValue("0.1"), 4, "0.1000", "0.1"},
      {"stored 2.0002 at two decimals", StoredValue("2.0002"), 2, "2.00", "2"},
      {"stored 1.6668 at two decimals", StoredValue("1.6668"), 2, "1.67", "1.67"},
      {"0.125, a tie, to the even 12", Dyadic(1, -3), 2, "0.12", "0.12"},
      {"0.375, a tie, to the even 38", Dyadic(3, -3), 2, "0.38", "0.38"},
      {"just below 0.125", Dyadic((std::int64_t{1} << 60) - 1, -63), 2, "0.12", "0.12"},
      {"just above 0.125", Dyadic((std::int64_t{1} << 60) + 1, -63), 2, "0.13", "0.13"},
      {"1/32 = 0.03125, a tie at four decimals", Dyadic(1, -5), 4, "0.0312", "0.0312"},
      {"3/32 = 0.09375, a tie at four decimals", Dyadic(3, -5), 4, "0.0938", "0.0938"},
      {"0.5 to the even 0", Dyadic(1, -1), 0, "0", "0"},
      {"1.5 to the even 2", Dyadic(3, -1), 0, "2", "2"},
      {"2.5 to the even 2", Dyadic(5, -1), 0, "2", "2"},
      {"1 - 2^-60 carries into the units", Dyadic((std::int64_t{1} << 60) - 1, -60), 4, "1.0000", "1"},
      {"stored 99.99996 carries through", StoredValue("99.99996"), 4, "100.0000", "100"},
      {"zero", Extended(), 2, "0.00", "0"},
      {"negative zero", Extended::Zero(true), 2, "0.00", "0"},
      {"-0.001 rounds to an unsigned zero", StoredValue("-0.001"), 2, "0.00", "0"},
      {"-2.5 to the even -2", Dyadic(-5, -1), 0, "-2", "-2"},
      {"-0.125 to the even -0.12", Dyadic(-1, -3), 2, "-0.12", "-0.12"},
      {"stored -1.38", StoredValue("-1.38"), 4, "-1.3800", "-1.38"},
      {"smallest denormal", Extended::FromFields(false, 0, 1), 4, "0.0000", "0"},
      {"2^49 at four decimals", Dyadic(1, 49), 4, "562949953421312.0000", "562949953421312"},
      {"2^62 - 1/2, a tie, to the even 2^62", Dyadic(std::numeric_limits<std::int64_t>::max(), -1), 0,
       "4611686018427387904", "4611686018427387904"},
      {"2^63 - 1, the largest", Dyadic(std::numeric_limits<std::int64_t>::max(), 0), 0, "9223372036854775807",
       "9223372036854775807"},
      {"-(2^63 - 1)", Dyadic(-std::numeric_limits<std::int64_t>::max(), 0), 0, "-9223372036854775807",
       "-9223372036854775807"},
      {"2^63 does not fit", Dyadic(1, 63), 0, "", ""},
      {"2^50 does not fit at four decimals", Dyadic(1, 50), 4, "", ""},
      {"largest extended", Extended::FromFields(false, 0x7FFE, ~std::uint64_t{0}), 0, "", ""},
      {"+infinity", Extended::Infinity(false), 2, "", ""},
      {"NaN", Extended::FromFields(false, 0x7FFF, 0xC000000000000000ULL), 2, "", ""},
      {"five decimals are not handled", Dyadic(1, 0), 5, "", ""},
      {"nor negative decimals", Dyadic(1, 0), -1, "", ""},
  };
  // Both functions are checked on every row, so a value FormatFixed rejects must also be rejected
  // when trimmed.
  for (const auto& c : cases) {
    EXPECT_EQ(numeric::FormatFixed(c.value, c.decimals), c.fixed) << c.what;
    EXPECT_EQ(numeric::FormatFixedTrimmed(c.value, c.decimals), c.trimmed) << c.what;
  }
}

// The value times 10^decimals, rounded half to even into an int64. It is empty when the magnitude
// exceeds 2^63 − 1, so −2^63 is refused even though int64 holds it.
TEST(ScaledToDecimals, GivesTheRoundedWholeNumberOrNothing) {
  const struct {
    const char* what;
    Extended value;
    int decimals;
    std::optional<std::int64_t> scaled;
  } cases[] = {
      {"stored 1.38", StoredValue("1.38"), 4, 13800},
      {"stored 2.9998", StoredValue("2.9998"), 4, 29998},
      {"0.03125, a tie", Dyadic(1, -5), 4, 312},
      {"-2.5, a tie", Dyadic(-5, -1), 0, -2},
      {"2^62 - 1/2, a tie", Dyadic(std::numeric_limits<std::int64_t>::max(), -1), 0, kTwoTo62},
      {"2^63 - 1", Dyadic(std::numeric_limits<std::int64_t>::max(), 0), 0, std::numeric_limits<std::int64_t>::max()},
      {"2^63", Dyadic(1, 63), 0, std::nullopt},
      {"-2^63 (63 bits of magnitude at most)", Dyadic(std::numeric_limits<std::int64_t>::min(), 0), 0, std::nullopt},
      {"-infinity", Extended::Infinity(true), 0, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(numeric::ScaledToDecimals(c.value, c.decimals), c.scaled) << c.what;
}

// Inserts the point decimals digits from the right and pads with leading zeros. Up to 18 decimals
// are accepted, 19 gives empty text, and INT64_MIN keeps its full magnitude.
TEST(FormatScaledInteger, PlacesThePointAndTheSign) {
  const struct {
    std::int64_t scaled;
    int decimals;
    const char* text;
  } cases[] = {
      {50, 2, "0.50"},
      {-7, 0, "-7"},
      {0, 0, "0"},
      {0, 4, "0.0000"},
      {5, 4, "0.0005"},
      {-5, 4, "-0.0005"},
      {12345, 2, "123.45"},
      {10000, 4, "1.0000"},
      {std::numeric_limits<std::int64_t>::min(), 4, "-922337203685477.5808"},
      {123, 5, "0.00123"}, {-1, 18, "-0.000000000000000001"}, {123, 19, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(numeric::FormatScaledInteger(c.scaled, c.decimals), c.text) << c.scaled;
}

// The exact decimal text rounded half to even to `decimals` decimals on its digits,
// independently of the code under test, or "" when the rounded digits exceed 2^63 - 1:
// the oracle of the seeded test below.
std::string RoundedDecimalText(const std::string& exact, int decimals) {
  // exact is ExactDecimal's text: an optional minus, then digits, with a point only when there is
  // a fraction.
  const bool negative = exact[0] == '-';
  std::string digits = exact.substr(negative ? 1 : 0);
  const std::size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
  // Pads the fraction to at least one digit past those kept, so rest[0] always exists. For
  // example, "2" at 0 decimals gets the fraction "0".
  fraction.resize(std::max(fraction.size(), static_cast<std::size_t>(decimals) + 1), '0');
  // kept holds every kept digit as one integer equal to the value × 10^decimals, truncated.
  std::string kept = whole + fraction.substr(0, static_cast<std::size_t>(decimals));
  const std::string rest = fraction.substr(static_cast<std::size_t>(decimals));
  // Above half means the first dropped digit exceeds 5, or is a 5 followed by any non-zero digit.
  // For 0.125 at two decimals, kept is 012 and rest is 5: a tie, and 2 is even, so the result
  // stays 0.12.
  const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
  const bool tie = rest[0] == '5' && !aboveHalf;
  if (aboveHalf || (tie && (kept.back() - '0') % 2 == 1)) {
    // Increments with carry: trailing 9s become 0, and a run that is all 9s gains a leading 1, so
    // 9.9999 at four decimals becomes 10.0000.
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[i - 1];
    }
  }
  const std::string largest = "9223372036854775807";
  // Leading zeros are stripped so that comparing by length, then lexically, matches numeric order.
  // An all-zero result leaves significant empty, and it passes.
  const std::string significant = kept.substr(std::min(kept.find_first_not_of('0'), kept.size()));
  if (significant.size() > largest.size() || (significant.size() == largest.size() && significant > largest)) return "";
  const std::size_t wholeDigits = kept.size() - static_cast<std::size_t>(decimals);
  // A value that rounds to zero loses its sign, as in the "-0.001 rounds to an unsigned zero"
  // case.
  const bool zero = kept.find_first_not_of('0') == std::string::npos;
  std::string text = negative && !zero ? "-" : "";
  // Leading zeros are skipped, but the last whole digit is always shown, so 0.12 keeps its 0.
  const std::size_t firstShown = std::min(kept.find_first_not_of('0'), wholeDigits - 1);
  text.append(kept, firstShown, wholeDigits - firstShown);
  if (decimals > 0) text.append(".").append(kept, wholeDigits);
  return text;
}

TEST(FormatFixed, AgreesWithTheRoundedExactDecimalOnSeededValues) {
  // The fixed seed makes the values repeatable.
  SplitMix64 random(0xF1CED);
  int mismatches = 0;
  int ties = 0;
  int beyond = 0;
  for (int i = 0; i < 100000; ++i) {
    const int decimals = static_cast<int>(random.Below(5));
    // Values from 2^-70 to 2^65; a third of them with few significand bits, to reach ties.
    const bool fewBits = random.OneIn(3);
    // Setting the integer bit makes each value normal. With fewBits, the low 40 to 62 bits are
    // cleared, and the short significands that remain give exact decimals that can end on ties.
    const std::uint64_t significand =
        (random.Next() | Extended::kIntegerBit) &
        (fewBits ? ~((std::uint64_t{1} << random.Between(40, 62)) - 1) : ~std::uint64_t{0});
    // The unbiased exponent runs from −70 to 64, reaching below four-decimal resolution and past
    // 2^63.
    const auto exponent = static_cast<std::uint16_t>(Extended::kBias + random.Between(-70, 64));
    const Extended x = Extended::FromFields(random.OneIn(4), exponent, significand);
    const std::string exact = testing_support::ExactDecimal(x);
    const std::string expected = RoundedDecimalText(exact, decimals);
    const std::string text = numeric::FormatFixed(x, decimals);
    // Every mismatch is counted, but only the first ten are reported.
    if (text != expected && ++mismatches <= 10) ADD_FAILURE() << exact << " at " << decimals << ": " << text;
    if (expected.empty()) ++beyond;
    // A tie is counted when the exact decimal has exactly one digit past those kept and that digit
    // is 5.
    const std::size_t point = exact.find('.');
    if (point != std::string::npos && exact.size() - point - 1 == static_cast<std::size_t>(decimals) + 1 &&
        exact.back() == '5') {
      ++ties;
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(ties, 100);     // the cases reach exact ties
  EXPECT_GT(beyond, 5000);  // and values beyond 63 bits
}

}  // namespace
