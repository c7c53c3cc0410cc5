// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "exact_value.h"
#include "numeric/faults.h"
#include "numeric/scale_by_power_of_ten.h"

namespace {

using numeric::Extended;
using numeric::ScaleByPowerOfTen;
using testing_support::Dyadic;
using testing_support::ExactDecimal;

struct ScaleCase {
  Extended v;
  std::int32_t n;
  const char* result;  // exact decimal
};

TEST(ScaleByPowerOfTen, LimitsAndExactSteps) {
  // Zero scaled up by 5120 still gives +inf, and infinity scaled down by 5120 still gives 0, so at
  // these limits the result does not depend on v; 3·10^19 is 3·5^19·2^19 and needs 46 significant
  // bits, so it comes out exact.
  const ScaleCase cases[] = {
      {Dyadic(3, -1), 0, "1.5"},
      {Dyadic(3, 0), 19, "30000000000000000000"},
      {Dyadic(3, 0), 27, "3000000000000000000134217728"},  // a tie, to the even neighbour
      {Dyadic(0, 0), 5120, "+inf"},
      {Dyadic(1, 0), 5120, "+inf"},
      {Dyadic(1, 0), 2147483647, "+inf"},
      {Dyadic(1, 0), -5120, "0"},
      {Dyadic(0, 0), -5119, "0"},
      {Extended::Infinity(false), -5120, "0"},
      {Dyadic(1, 0), -2147483647 - 1, "0"},
      {Dyadic(1, 0), -1, "0.1000000000000000000013552527156068805425093160010874271392822265625"},
      {Dyadic(5, 0), -1, "0.5"},
      {Dyadic(1, 0), -4951, "0"},  // below half the smallest denormal
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExactDecimal(ScaleByPowerOfTen(c.v, c.n)), c.result) << ExactDecimal(c.v) << " n=" << c.n;
  }
}

TEST(ScaleByPowerOfTen, OverflowsOnTheStepThatLeavesTheRange) {
  // The extended range tops out near 1.19·10^4932, so 10^4932 fits, while 10^4933, 10^5119 and
  // 99999·10^4929 each overflow; 5119 is the last n below the 5120 limit, so it must overflow in
  // the steps rather than give +inf.
  EXPECT_THROW(ScaleByPowerOfTen(Dyadic(1, 0), 4933), numeric::EOverflow);
  EXPECT_THROW(ScaleByPowerOfTen(Dyadic(1, 0), 5119), numeric::EOverflow);
  EXPECT_THROW(ScaleByPowerOfTen(Dyadic(99999, 0), 4929), numeric::EOverflow);
  EXPECT_NO_THROW(ScaleByPowerOfTen(Dyadic(1, 0), 4932));
}

}  // namespace
