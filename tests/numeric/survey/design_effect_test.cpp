// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exact_value.h"
#include "numeric/design_effect.h"
#include "numeric/faults.h"

namespace {

using testing_support::Dyadic;

const std::vector<std::string> kLadder = {"1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0",
                                          "5.5", "6.0", "6.5", "7.0", "7.5", "8.0", "8.5", "9.0", "9.5"};

TEST(StepDesignEffect, SeventeenStepsUpFromOneToNineAndAHalf) {
  std::string text = "1.0";
  for (std::size_t i = 1; i < kLadder.size(); ++i) {
    text = numeric::StepDesignEffectUp(text);
    EXPECT_EQ(text, kLadder[i]) << "step " << i;
  }
  EXPECT_EQ(numeric::StepDesignEffectUp(text), "9.5");
}

TEST(StepDesignEffect, SeventeenStepsDownFromNineAndAHalfToOne) {
  std::string text = "9.5";
  for (std::size_t i = kLadder.size() - 1; i-- > 0;) {
    text = numeric::StepDesignEffectDown(text);
    EXPECT_EQ(text, kLadder[i]) << "down to " << kLadder[i];
  }
  EXPECT_EQ(numeric::StepDesignEffectDown(text), "1.0");
}

TEST(StepDesignEffect, BoundsAreTestedOnTheStoredValue) {
  const struct {
    const char* text;
    const char* up;
    const char* down;
  } cases[] = {
      {"9.5", "9.5", "9.0"},
      {"1.0", "1.5", "1.0"},
      {"9.49999999999999", "9.5", "9.0"},  // stores as 9.5: no step up
      {"1.00000000000001", "1.5", "1.0"},  // stores as 1.0: no step down
      {"9.4", "9.8", "8.8"},      // stores as 9.39999999999418…; the tenths digit is cut
      {"12", "1.2", "1.1"},       // 12 is above both bounds: up keeps 12, down gives 11.5
      {"0.5", "1.0", "5.0"},      // 0.5 is below 1: down keeps 0.5, shown as " 5.0…E-0001"
      {"abc", "5.0", "0.0"},      // value 0 for a rejected text; 0.5 shows as "5.0"
      {"2x", "2.5", "1.5"},       // the digits read so far, whatever the error position
      {"-3", "2.5", "3.0"},       // -2.5 and -3: sign and exponent are cut away
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numeric::StepDesignEffectUp(c.text), c.up) << c.text;
    EXPECT_EQ(numeric::StepDesignEffectDown(c.text), c.down) << c.text;
  }
}

TEST(StepDesignEffect, ValuesBeyondTheSixByteRangeOverflow) {
  EXPECT_THROW(numeric::StepDesignEffectUp("1e39"), numeric::EOverflow);
  EXPECT_THROW(numeric::StepDesignEffectDown("-1e39"), numeric::EOverflow);
  EXPECT_THROW(numeric::StepDesignEffectUp("1e9999"), numeric::EOverflow);  // infinity at the store
}

TEST(FormatDesignEffect, DigitPointDigitCutNotRounded) {
  EXPECT_EQ(numeric::FormatDesignEffect(Dyadic(1, 0)), "1.0");
  EXPECT_EQ(numeric::FormatDesignEffect(Dyadic(19, -1)), "9.5");
  EXPECT_EQ(numeric::FormatDesignEffect(Dyadic(39, -2)), "9.7");   // 9.75
  EXPECT_EQ(numeric::FormatDesignEffect(Dyadic(-9, -2)), "2.2");   // -2.25
  EXPECT_EQ(numeric::FormatDesignEffect(Dyadic(250, 0)), "2.5");   // 2.5E+0002
  EXPECT_EQ(numeric::FormatDesignEffect(numeric::Extended()), "0.0");
}

}  // namespace
