// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "numeric/faults.h"
#include "numeric/parse_decimal.h"
#include "numeric/sample_size.h"
#include "numeric/sample_size_formula.h"
#include "differential_cases.h"
#include "x87_sample_size.h"

namespace {

using differential_cases::IsAimedAtAHalf;
using differential_cases::kCalculationCases;
using differential_cases::kCalculationSeed;
using differential_cases::NextCalculationCase;
using differential_cases::TextGenerator;
using x87::Fault;

struct OurOutcome {
  std::string resultText;
  Fault fault = Fault::None;
};

OurOutcome RunOurs(const std::array<std::string, 4>& texts) {
  numeric::StringResultText result;
  OurOutcome outcome;
  outcome.fault = x87::FaultOf([&] { numeric::CalculateSampleSize(texts[0], texts[1], texts[2], texts[3], result); });
  outcome.resultText = result.Text();
  return outcome;
}

std::string Shown(const std::array<std::string, 4>& texts) {
  std::string shown;
  for (const auto& t : texts) {
    shown += '"';
    shown += t.substr(0, 60);
    shown += "\" ";
  }
  return shown;
}

// The sample size n as stored lies exactly on a half-integer: the case where the
// store of q, not q itself, decides the rounding.
bool StoredSizeIsHalfInteger(const std::array<std::string, 4>& texts) {
  try {
    numeric::SampleSizeInputs inputs;
    numeric::SixByteReal* fields[4] = {&inputs.population, &inputs.prevalence, &inputs.maximumError,
                                       &inputs.designEffect};
    for (std::size_t i = 0; i < 4; ++i) *fields[i] = numeric::ToSixByteReal(numeric::ParseDecimal(texts[i]).value);
    const numeric::Extended n = numeric::ToExtended(numeric::EvaluateSampleSize(inputs).n);
    const int unbiased = n.BiasedExponent() - numeric::Extended::kBias;
    return unbiased >= 0 && unbiased < 62 && std::countr_zero(n.Significand()) == 62 - unbiased;
  } catch (const numeric::EMathError&) {
    return false;
  }
}

TEST(SampleSizeAgainstX87, ResultTextAndFaultAgreeOnSeededInputs) {
  if (!x87::kAvailable) GTEST_SKIP() << "needs the x87 unit (x86-64)";

  TextGenerator generate(kCalculationSeed);
  constexpr int kCases = kCalculationCases;
  int mismatches = 0;
  int halfIntegers = 0;
  std::array<int, 4> faults{};
  int errors = 0;
  for (int i = 0; i < kCases; ++i) {
    const bool nearHalf = IsAimedAtAHalf(i);
    const std::array<std::string, 4> texts = NextCalculationCase(generate, i);

    const OurOutcome ours = RunOurs(texts);
    const x87_replica::CalculationOutcome theirs =
        x87_replica::CalculateSampleSize(texts[0], texts[1], texts[2], texts[3]);
    if (ours.resultText != theirs.resultText || ours.fault != theirs.fault) {
      if (++mismatches <= 10) {
        ADD_FAILURE() << Shown(texts) << "ours \"" << ours.resultText << "\" " << x87::Name(ours.fault)
                      << ", x87 \"" << theirs.resultText << "\" " << x87::Name(theirs.fault);
      }
    }
    ++faults[static_cast<std::size_t>(theirs.fault)];
    if (theirs.resultText == "ERROR") ++errors;
    if (nearHalf && theirs.fault == Fault::None && StoredSizeIsHalfInteger(texts)) ++halfIntegers;
  }
  EXPECT_EQ(mismatches, 0);
  // The inputs reach every outcome, and many stored sizes lie exactly on a half.
  EXPECT_GT(faults[static_cast<std::size_t>(Fault::Overflow)], 500);
  EXPECT_GT(faults[static_cast<std::size_t>(Fault::ZeroDivide)], 50);
  EXPECT_GT(faults[static_cast<std::size_t>(Fault::InvalidOp)], 500);
  EXPECT_GT(errors, 5000);
  EXPECT_GT(halfIntegers, 500);
  std::printf("faults: overflow %d, zero divide %d, invalid %d; ERROR %d; stored half-integers %d\n",
              faults[static_cast<std::size_t>(Fault::Overflow)],
              faults[static_cast<std::size_t>(Fault::ZeroDivide)],
              faults[static_cast<std::size_t>(Fault::InvalidOp)], errors, halfIntegers);
}

TEST(ParseDecimalAgainstX87, ValuePositionAndFaultAgree) {
  if (!x87::kAvailable) GTEST_SKIP() << "needs the x87 unit (x86-64)";

  TextGenerator generate(0xDEC1A1ULL);
  int mismatches = 0;
  for (int i = 0; i < 200000; ++i) {
    const std::string text = generate.AnyText();
    const x87_replica::ParseOutcome theirs = x87_replica::ParseDecimal(text);
    Fault fault = Fault::None;
    numeric::ParsedDecimal ours;
    try {
      ours = numeric::ParseDecimal(text);
    } catch (const numeric::EOverflow&) {
      fault = Fault::Overflow;
    }
    std::uint8_t theirBytes[10];
    x87_replica::BytesOf(theirs.value, theirBytes);
    const auto ourBytes = ours.value.Bytes();
    const bool same = fault == theirs.fault &&
                      (fault != Fault::None ||
                       (ours.errorPosition == theirs.errorPosition &&
                        std::equal(ourBytes.begin(), ourBytes.end(), theirBytes)));
    if (!same && ++mismatches <= 10) {
      ADD_FAILURE() << '"' << text.substr(0, 80) << "\": position " << ours.errorPosition << " vs "
                    << theirs.errorPosition << ", fault " << x87::Name(fault) << " vs "
                    << x87::Name(theirs.fault);
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
