// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "exact_value.h"
#include "numeric/faults.h"
#include "numeric/round_up_to_integer.h"
#include "numeric/whole_number_rounding.h"

namespace {

using numeric::Extended;
using testing_support::Dyadic;

// Up turns an EInvalidOp fault from RoundUpToInteger into std::nullopt, so the table below can
// list faulting inputs beside ordinary results. Any other exception is left to reach the test.
std::optional<std::int32_t> Up(Extended x) {
  try {
    return numeric::RoundUpToInteger(x);
  } catch (const numeric::EInvalidOp&) {
    return std::nullopt;
  }
}

// Positive fractions go up (0.5 and even the smallest positive denormal give 1) and negative ones
// go toward zero (-0.5 gives 0, -1.5 gives -1). The ceiling must fit int32: 2^31 - 0.5 faults
// because its ceiling is 2^31, while -2^31 - 0.5 is accepted because its ceiling is -2^31.
TEST(RoundUpToInteger, TheSmallestIntegerNotBelow) {
  const struct {
    Extended x;
    std::optional<std::int32_t> up;
  } cases[] = {
      {Extended::Zero(false), 0},
      {Extended::Zero(true), 0},
      {Dyadic(1, -1), 1},                              // 0.5
      {Dyadic(-1, -1), 0},                             // -0.5
      {Extended::FromFields(false, 0, 1), 1},           // the smallest denormal
      {Extended::FromFields(true, 0, 1), 0},
      {Dyadic(1, 0), 1},
      {Dyadic(-1, 0), -1},
      {Dyadic(3, -1), 2},                              // 1.5
      {Dyadic(-3, -1), -1},                            // -1.5
      {Dyadic((std::int64_t{1} << 62) + 1, -62), 2},   // 1 + 2^-62
      {Dyadic(2401, -1), 1201},                        // 1200.5
      {Dyadic(2400, -1), 1200},
      {Dyadic(2147483647, 0), 2147483647},
      {Dyadic(4294967293, -1), 2147483647},            // 2^31 - 1.5
      {Dyadic(4294967295, -1), std::nullopt},          // 2^31 - 0.5 goes up to 2^31
      {Dyadic(2147483648, 0), std::nullopt},
      {Dyadic(-2147483648, 0), -2147483647 - 1},
      {Dyadic(-4294967297, -1), -2147483647 - 1},      // -2^31 - 0.5 goes up to -2^31
      {Dyadic(-2147483649, 0), std::nullopt},
      {Dyadic(1, 63), std::nullopt},
      {Dyadic(1, 64), std::nullopt},                   // beyond every 64-bit magnitude
      {Dyadic(-1, 200), std::nullopt},
      {Extended::Infinity(false), std::nullopt},
      {Extended::Infinity(true), std::nullopt},
      {Extended::FromFields(false, 0x7FFF, 0xC000000000000000ULL), std::nullopt},  // a NaN
  };
  // On failure, the exact decimal of the input is printed, so the failing row can be told apart.
  for (const auto& c : cases) EXPECT_EQ(Up(c.x), c.up) << testing_support::ExactDecimal(c.x);
}

// With kNearest a tie goes to the even neighbour: 1200.5 gives 1200 and 1201.5 gives 1202. With
// kUp the same 1200.5 gives 1201, and 24001 × 2^-4 = 1500.0625 gives 1500 nearest but 1501 up.
TEST(MakeWhole, NearestIsTheDialogsRoundingAndUpTheCeiling) {
  EXPECT_EQ(numeric::MakeWhole(Dyadic(2401, -1), numeric::WholeNumberRounding::kNearest), 1200);
  EXPECT_EQ(numeric::MakeWhole(Dyadic(2401, -1), numeric::WholeNumberRounding::kUp), 1201);
  EXPECT_EQ(numeric::MakeWhole(Dyadic(2403, -1), numeric::WholeNumberRounding::kNearest), 1202);
  EXPECT_EQ(numeric::MakeWhole(Dyadic(24001, -4), numeric::WholeNumberRounding::kNearest), 1500);
  EXPECT_EQ(numeric::MakeWhole(Dyadic(24001, -4), numeric::WholeNumberRounding::kUp), 1501);
}

// The lookup is exact and case sensitive. Only "nearest" and "up" match, and the empty,
// capitalised, space-padded, shortened and unrelated names give nullopt. NameOf returns the same
// two spellings.
TEST(WholeNumberRounding, NamedNearestAndUpExactly) {
  EXPECT_EQ(numeric::FindWholeNumberRounding("nearest"), numeric::WholeNumberRounding::kNearest);
  EXPECT_EQ(numeric::FindWholeNumberRounding("up"), numeric::WholeNumberRounding::kUp);
  for (const char* name : {"", "Up", "down", "ceiling", "nearest ", "near"}) {
    EXPECT_EQ(numeric::FindWholeNumberRounding(name), std::nullopt) << name;
  }
  EXPECT_EQ(numeric::NameOf(numeric::WholeNumberRounding::kUp), "up");
  EXPECT_EQ(numeric::NameOf(numeric::WholeNumberRounding::kNearest), "nearest");
}

}  // namespace
