// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>

#include "numeric/invite_count.h"
#include "numeric/response_rate.h"

namespace {

using Problem = numeric::ResponseRate::Problem;

TEST(ParseResponseRate, ReadsPercentsWithUpToTwoDecimalsExactly) {
  const struct {
    const char* text;
    std::int32_t hundredths;
  } cases[] = {
      {"100", 10000}, {"80", 8000},     {"80.5", 8050}, {"80.05", 8005}, {"0.01", 1}, {".5", 50},
      {"5.", 500},    {"080", 8000},    {"100.00", 10000}, {"99.99", 9999}, {"1", 100}, {"0000000000000000000033.3", 3330},
  };
  // ParseResponseRate reports its result in whole hundredths of a percent, so "80.05" must give
  // 8005, ".5" gives 50 and "5." gives 500. Any number of leading zeros is accepted, as the last
  // case shows.
  for (const auto& c : cases) {
    const numeric::ResponseRate rate = numeric::ParseResponseRate(c.text);
    EXPECT_EQ(rate.problem, Problem::kNone) << c.text;
    EXPECT_EQ(rate.hundredths, c.hundredths) << c.text;
  }
}

// The cases cover three outcomes. Any character other than digits and one point gives kNotANumber;
// this includes signs, spaces, exponents, commas and a percent sign. A third decimal gives
// kTooManyDecimals even when it is zero. Values outside 0.01 to 100 give kOutOfRange. "0.001" and
// "100.001" report the decimals rather than the range.
TEST(ParseResponseRate, RejectsEveryOtherText) {
  const struct {
    const char* text;
    Problem problem;
  } cases[] = {
      {"", Problem::kNotANumber},          {".", Problem::kNotANumber},
      {"abc", Problem::kNotANumber},       {"80%", Problem::kNotANumber},
      {" 80", Problem::kNotANumber},       {"80 ", Problem::kNotANumber},
      {"+80", Problem::kNotANumber},       {"-5", Problem::kNotANumber},
      {"8e1", Problem::kNotANumber},       {"1.2.3", Problem::kNotANumber},
      {"80,5", Problem::kNotANumber},      {"80.5x", Problem::kNotANumber},
      {"80.125", Problem::kTooManyDecimals}, {"80.000", Problem::kTooManyDecimals},
      {"0.001", Problem::kTooManyDecimals},  {"100.001", Problem::kTooManyDecimals},
      {"0", Problem::kOutOfRange},         {"0.00", Problem::kOutOfRange},
      {"100.01", Problem::kOutOfRange},    {"101", Problem::kOutOfRange},
      {"99999999999999999999999", Problem::kOutOfRange},  // far beyond any integer type
  };
  // The text is quoted in the failure message so that leading and trailing spaces stay visible.
  for (const auto& c : cases) EXPECT_EQ(numeric::ParseResponseRate(c.text).problem, c.problem) << '"' << c.text << '"';
}

// InviteCount(n, h) is the ceiling of n × 10000 / h, computed in whole numbers so that no floating
// division can round past an exact result. For example, 81 at 8000 is 101.25, which gives 102.
// Also, 2147483647 × 10000 / 3333 is about 6443095250.6, which gives 6443095251.
TEST(InviteCount, ExactCasesWithoutRoundedDivision) {
  EXPECT_EQ(numeric::InviteCount(80, 8000), 100);   // exactly, not 100.00000001 rounded up to 101
  EXPECT_EQ(numeric::InviteCount(81, 8000), 102);   // 101.25
  EXPECT_EQ(numeric::InviteCount(100, 10000), 100);
  EXPECT_EQ(numeric::InviteCount(1, 1), 10000);
  EXPECT_EQ(numeric::InviteCount(0, 5000), 0);
  EXPECT_EQ(numeric::InviteCount(2147483647, 1), 21474836470000);  // beyond 32 bits
  EXPECT_EQ(numeric::InviteCount(2147483647, 3333), 6443095251);
  // Negative sizes also take the ceiling, which moves them toward zero.
  EXPECT_EQ(numeric::InviteCount(-80, 8000), -100);
  EXPECT_EQ(numeric::InviteCount(-81, 8000), -101);  // the ceiling of -101.25
}

// The definition itself: m · h >= 10000 · n, and m - 1 falls short, for every rate.
TEST(InviteCount, IsTheSmallestCountThatReachesTheSampleAtEveryRate) {
  // This checks all 10000 rates from 0.01 % to 100 %. The products stay within 64 bits: the
  // largest m is 21474836470000, and times 10000 that is about 2.1e17.
  const std::int32_t sizes[] = {1, 2, 3, 7, 80, 87, 342, 1880, 99991, 2147483647, -1, -115261};
  for (std::int32_t h = 1; h <= 10000; ++h) {
    for (const std::int32_t n : sizes) {
      const std::int64_t m = numeric::InviteCount(n, h);
      const std::int64_t needed = std::int64_t{10000} * n;
      // ASSERT ends the test at the first failure, rather than reporting up to 120000 failed
      // pairs.
      ASSERT_GE(m * h, needed) << n << " at " << h;
      ASSERT_LT((m - 1) * h, needed) << n << " at " << h;
    }
  }
}

}  // namespace
