// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "differential_cases.h"
#include "exact_value.h"
#include "numeric/confidence_levels.h"
#include "numeric/faults.h"
#include "numeric/parse_decimal.h"
#include "numeric/planned_sample_size.h"
#include "numeric/sample_size.h"
#include "recording_result_text.h"
#include "x87_sample_size.h"

namespace {

using numeric::PlanningChoices;
using numeric::WholeNumberRounding;
using testing_support::RecordingResultText;
using Texts = std::array<std::string, 4>;

// Everything a calculation leaves behind: each write in order, the reads and the
// fault that ended it (its class name and message), if any.
struct Trace {
  // writes holds each text given to the result in order. reads counts how often it was read. fault
  // holds "ClassName: message", or is empty when no EMathError escaped.
  std::vector<std::string> writes;
  int reads = 0;
  std::string fault;
  // The defaulted equality compares all three fields. Two traces are equal only when writes, read
  // count and fault text all match.
  friend bool operator==(const Trace&, const Trace&) = default;
};

std::ostream& operator<<(std::ostream& out, const Trace& t) {
  out << "writes";
  for (const auto& w : t.writes) out << " \"" << w << '"';
  return out << ", reads " << t.reads << ", fault " << (t.fault.empty() ? "none" : t.fault);
}

// Each text is cut to 50 characters, so long digit strings such as kTenToThe39 keep failure
// messages readable.
std::string Shown(const Texts& texts) {
  std::string shown;
  for (const auto& t : texts) shown += '"' + t.substr(0, 50) + "\" ";
  return shown;
}

// The result starts as "stale", so the clearing write made by the calculation shows in the trace.
// Writes and reads are taken after the catch, so a fault still leaves the writes made before it.
Trace TraceOf(const std::function<void(numeric::ResultText&)>& calculation) {
  RecordingResultText result("stale");
  Trace trace;
  try {
    calculation(result);
  } catch (const numeric::EMathError& fault) {
    trace.fault = std::string(fault.ClassName()) + ": " + fault.what();
  }
  trace.writes = result.Writes();
  trace.reads = result.Reads();
  return trace;
}

Trace CalculateTrace(const Texts& t) {
  return TraceOf([&](numeric::ResultText& r) { numeric::CalculateSampleSize(t[0], t[1], t[2], t[3], r); });
}

// With default PlanningChoices ({}), the tests below expect the 95 % level with rounding to
// nearest.
Trace PlanTrace(const Texts& t, const PlanningChoices& choices) {
  return TraceOf([&](numeric::ResultText& r) { numeric::PlanSampleSize(t[0], t[1], t[2], t[3], choices, r); });
}

// If the percent is not found, a failure is recorded, but the default level is still returned so
// that the caller has a reference to use.
const numeric::ConfidenceLevel& Level(std::string_view percent) {
  const numeric::ConfidenceLevel* level = numeric::FindConfidenceLevel(percent);
  EXPECT_NE(level, nullptr) << percent;
  return level ? *level : numeric::DefaultConfidenceLevel();
}

PlanningChoices Choices(std::string_view percent, WholeNumberRounding rounding) { return {&Level(percent), rounding}; }

// The inputs of the calculation's table of edge cases: results, "ERROR" and every fault.
const std::string kTenToThe39 = "1" + std::string(39, '0');
// These are the texts from the calculation's own tables of results, errors and faults. Together
// they reach every fault class, including overflow while a number is read ("1e4933").
const std::vector<Texts> kEdgeCases = {
    {"5000", "2", "0.5", "1.0"},      {"5000", "0", "0.5", "1.0"},        {"5000", "100", "0.5", "1.0"},
    {"5000", "50", "0.5", "1.0"},     {"1", "2", "0.5", "1.0"},           {"10", "50", "0.5", "1.0"},
    {"100", "50", "5", "1.0"},        {"1000000", "2", "0.5", "1.0"},     {"5000", "2", "0.5", "1.5"},
    {"5000", "2", "0.5", "9.5"},      {"5000", "50", "50", "1.0"},        {"5488", "20", "2", "1.0"},
    {"5488", "80", "2", "1.0"},       {"6174", "90", "1", "2.5"},         {"5000", "2", "0", "1.0"},
    {"2147483647", "2", "0", "1.0"},  {"5000", "2", "-0.5", "1.0"},       {"  5000", "+2", ".5", "1.0"},
    {"-5000", "2", "0.5", "1.0"},     {"5000", "150", "0.5", "1.0"},      {"1000000000", "150", "0.5", "1.0"},
    {"1000000000000000", "150", "0.004", "1.0"},                          {"5000", "1e-39", "0.5", "1.0"},
    {"1e38", "2", "0.5", "1.0"},      {"5000", "2", "0.5", "0"},          {"abc", "2", "0.5", "1.0"},
    {"", "2", "0.5", "1.0"},          {"5000", "2", "0.5x", "1.0"},       {"0x", "2", "0.5", "1.0"},
    {"0", "2", "0.5", "1.0"},         {"0", "0", "0.5", "1.0"},           {"5000", "0", "0", "1.0"},
    {"5000", "2", "0", "0"},          {"3000000000", "2", "0", "1.0"},    {"1e30", "50", "1e-20", "1.0"},
    {"5000", "1e20", "0.5", "1.0"},   {"1e39", "2", "0.5", "1.0"},        {"5000", "2", "1e39", "1.0"},
    {"abc", "2", "1e39", "1.0"},      {kTenToThe39 + "x", "2", "0.5", "1.0"},
    {"x", kTenToThe39 + "x", "0.5", "1.0"},                               {"x", "y", "z", "1e39"},
    {"5000", "2", "0.5", "2x"},       {"-9604", "50", "1", "1.0"},        {"1e4933", "2", "0.5", "1.0"},
};

TEST(PlanSampleSize, At95PercentNearestItIsTheDialogsCalculationOnTheEdgeCases) {
  for (const Texts& texts : kEdgeCases) {
    // The comparison covers the clearing write, every "ERROR", the read count and the fault's
    // class and message, not only the final number.
    EXPECT_EQ(PlanTrace(texts, {}), CalculateTrace(texts)) << Shown(texts);
  }
}

TEST(PlanSampleSize, At95PercentNearestItIsTheDialogsCalculationOnTheDifferentialCases) {
  differential_cases::TextGenerator generate(differential_cases::kCalculationSeed);
  int mismatches = 0;
  int faults = 0;
  int errors = 0;
  int halves = 0;
  for (int i = 0; i < differential_cases::kCalculationCases; ++i) {
    const Texts texts = differential_cases::NextCalculationCase(generate, i);
    const Trace theirs = CalculateTrace(texts);
    const Trace ours = PlanTrace(texts, {});
    // Only the first ten mismatches are printed; all of them are counted.
    if (ours != theirs && ++mismatches <= 10) ADD_FAILURE() << Shown(texts) << ours << " vs " << theirs;
    if (!theirs.fault.empty()) ++faults;
    if (!theirs.writes.empty() && theirs.writes.back() == "ERROR") ++errors;
    // A whole result that a plain rounding of q could have missed: n stored on a half.
    RecordingResultText result;
    try {
      // When no steps are returned, a default SixByteReal stands in, and the steps check below
      // keeps such cases out of the half count.
      const auto steps = numeric::PlanSampleSize(texts[0], texts[1], texts[2], texts[3], {}, result);
      const numeric::Extended n = numeric::ToExtended(steps ? steps->n : numeric::SixByteReal{});
      const int unbiased = n.BiasedExponent() - numeric::Extended::kBias;
      // The extended significand keeps its leading bit at bit 63. With unbiased exponent e, the
      // bit of weight one half is bit 62 - e. A lowest set bit there means n is a whole number
      // plus exactly a half. For 1200.5, e is 10, so the lowest set bit must be bit 52.
      if (steps && unbiased >= 0 && unbiased < 62 && std::countr_zero(n.Significand()) == 62 - unbiased) ++halves;
    } catch (const numeric::EMathError&) {
    }
  }
  EXPECT_EQ(mismatches, 0);
  // The cases reach faults, "ERROR" and stored half-integers in numbers.
  EXPECT_GT(faults, 1000);
  EXPECT_GT(errors, 5000);
  EXPECT_GT(halves, 500);
}

// up and nearest hold the whole results expected for the level under each rounding.
struct LevelCase {
  const char* percent;
  int up;
  int nearest;
};

// The published table for N = 10,000,000, P = 6 %, E = 5 %, D = 1.0, rounded up.
TEST(PlanSampleSize, ReproducesThePublishedTableAcrossTheLevels) {
  // Where the two columns match, n is whole or its fraction is at least a half. Where nearest is
  // one lower, the fraction lies below a half.
  const LevelCase cases[] = {
      {"80", 38, 37}, {"90", 62, 61}, {"95", 87, 87}, {"97", 107, 106}, {"99", 150, 150}, {"99.9", 245, 244},
      {"99.99", 342, 341},
  };
  const Texts texts = {"10000000", "6", "5", "1.0"};
  for (const auto& c : cases) {
    // The same result object serves both calls, so its text is checked right after the rounding-up
    // call.
    RecordingResultText result;
    const auto up = numeric::PlanSampleSize(texts[0], texts[1], texts[2], texts[3],
                                            Choices(c.percent, WholeNumberRounding::kUp), result);
    ASSERT_TRUE(up.has_value()) << c.percent;
    EXPECT_EQ(up->i, c.up) << c.percent;
    EXPECT_EQ(result.Text(), std::to_string(c.up)) << c.percent;
    const auto nearest = numeric::PlanSampleSize(texts[0], texts[1], texts[2], texts[3],
                                                 Choices(c.percent, WholeNumberRounding::kNearest), result);
    ASSERT_TRUE(nearest.has_value());
    EXPECT_EQ(nearest->i, c.nearest) << c.percent;
    // Equal n under both roundings shows that the rounding choice acts only on the final step.
    EXPECT_EQ(nearest->n, up->n) << "the value before rounding does not depend on the rounding";
  }
}

// Rounding up takes the ceiling of n as stored, not of q. A whole n stays unchanged, and a
// negative n moves toward zero: -115261.28… gives -115261.
TEST(PlanSampleSize, RoundingUpTakesTheSmallestWholeNumberNotBelowTheStoredSize) {
  const struct {
    Texts texts;
    const char* exactSize;  // n as stored, the value before the final rounding
    int up;
  } cases[] = {
      {{"5000", "2", "0.5", "1.0"}, "1879.60819461755454540252685546875", 1880},
      {{"5488", "20", "2", "1.0"}, "1200.5", 1201},            // nearest gives the even 1200
      {{"6174", "90", "1", "2.5"}, "3601.5", 3602},
      {{"5000", "2", "0", "1.0"}, "5000", 5000},               // a whole n stays
      {{"5000", "0", "0.5", "1.0"}, "0", 0},
      {{"1", "2", "0.5", "1.0"}, "0.9996680844333241111598908901214599609375", 1},
      {{"2147483647", "2", "0", "1.0"}, "2147483647", 2147483647},
      {{"1000000000", "150", "0.5", "1.0"}, "-115261.28363239765167236328125", -115261},  // toward zero
  };
  for (const auto& c : cases) {
    RecordingResultText result;
    const auto steps = numeric::PlanSampleSize(c.texts[0], c.texts[1], c.texts[2], c.texts[3],
                                               Choices("95", WholeNumberRounding::kUp), result);
    ASSERT_TRUE(steps.has_value()) << Shown(c.texts);
    const std::string exact = testing_support::ExactDecimal(steps->n);
    // Only as many leading characters of the exact value as the expected text holds are compared.
    EXPECT_EQ(exact.substr(0, std::string(c.exactSize).size()), c.exactSize) << Shown(c.texts);
    EXPECT_EQ(steps->i, c.up) << Shown(c.texts);
    // A default-constructed result gets two writes: the clearing "" and the rounded number.
    EXPECT_EQ(result.Writes(), (std::vector<std::string>{"", std::to_string(c.up)}));
  }
}

// Each level and both roundings must fault where the dialog's calculation faults, with the same
// class and the same writes. An empty fault means none is expected: "abc" only writes "ERROR".
TEST(PlanSampleSize, FaultsAndErrorAtEveryLevelAsInTheDialogsCalculation) {
  const struct {
    Texts texts;
    const char* fault;
  } cases[] = {
      {{"0", "2", "0.5", "1.0"}, "EZeroDivide"},
      {{"0", "0", "0.5", "1.0"}, "EInvalidOp"},
      {{"5000", "0", "0", "1.0"}, "EInvalidOp"},
      {{"3000000000", "2", "0", "1.0"}, "EInvalidOp"},  // n = 3000000000 fits no 32-bit integer
      {{"5000", "1e20", "0.5", "1.0"}, "EOverflow"},
      {{"1e39", "2", "0.5", "1.0"}, "EOverflow"},
      {{"abc", "2", "0.5", "1.0"}, ""},
  };
  for (const auto& level : numeric::kConfidenceLevels) {
    for (const auto rounding : {WholeNumberRounding::kNearest, WholeNumberRounding::kUp}) {
      for (const auto& c : cases) {
        const Trace trace = PlanTrace(c.texts, {&level, rounding});
        // Without a ':' in the text, find gives npos and the whole text is kept; this is empty
        // when no fault occurred.
        EXPECT_EQ(trace.fault.substr(0, trace.fault.find(':')), c.fault) << level.percent << ' ' << Shown(c.texts);
        EXPECT_EQ(trace.writes, CalculateTrace(c.texts).writes) << level.percent << ' ' << Shown(c.texts);
      }
    }
  }
}

// Just above 2^31 - 1 rounding up overflows where rounding to nearest does not.
TEST(PlanSampleSize, RoundingUpFaultsWhereTheCeilingLeavesThe32BitRange) {
  // The ceiling here is 2147483648, one above the 32-bit maximum, so rounding up faults. Rounding
  // to nearest still lands on 2147483647.
  const Texts texts = {"2147483647.25", "2", "0", "1.0"};  // n = N, stored exactly
  EXPECT_EQ(PlanTrace(texts, Choices("95", WholeNumberRounding::kUp)).fault,
            "EInvalidOp: Invalid floating point operation");
  EXPECT_EQ(PlanTrace(texts, Choices("95", WholeNumberRounding::kNearest)).writes,
            (std::vector<std::string>{"", "2147483647"}));
}

// The planning calculation at every level and both roundings against the replica on
// the x87 unit, with the level's factor computed there as k² / 10^8 from z = k / 10^4.
TEST(PlanSampleSizeAgainstX87, EveryLevelAndRoundingAgreesOnTheDifferentialCases) {
  if (!x87::kAvailable) GTEST_SKIP() << "needs the x87 unit (x86-64)";
  // XOR-ing the seed gives cases that differ from those in the dialog comparison while using the
  // same generator.
  differential_cases::TextGenerator generate(differential_cases::kCalculationSeed ^ 0x91A2);
  int mismatches = 0;
  constexpr int kCases = 40000;
  for (int i = 0; i < kCases; ++i) {
    const Texts texts = differential_cases::NextCalculationCase(generate, i);
    // The level cycles with i. Rounding switches every seven cases (0–6 up, 7–13 nearest and so
    // on), so levels and roundings meet in changing pairs.
    const auto& level = numeric::kConfidenceLevels[static_cast<std::size_t>(i) % numeric::kConfidenceLevels.size()];
    const bool up = (i / 7) % 2 == 0;
    const std::string z(level.z);
    const long double k = std::stold(z) * 10000.0L;  // the four-decimal z as a whole number
    // Squaring the whole-number k before dividing keeps the factor from a four-decimal z. For
    // example, a z of 1.96 gives k = 19600, k² = 384160000 and a factor of 3.8416.
    const long double factor = (static_cast<long double>(std::llround(k)) * std::llround(k)) / 100000000.0L;
    const x87_replica::CalculationOutcome theirs =
        x87_replica::PlanSampleSize(texts[0], texts[1], texts[2], texts[3], factor, up);
    const Trace ours = PlanTrace(texts, {&level, up ? WholeNumberRounding::kUp : WholeNumberRounding::kNearest});
    // The last write is the text left on display; it is empty if the calculation faulted before
    // writing anything.
    const std::string ourText = ours.writes.empty() ? "" : ours.writes.back();
    const std::string ourFault = ours.fault.substr(0, ours.fault.find(':'));
    // The replica's fault is turned into its class name, so it compares with our fault text cut at
    // ':'.
    const std::string theirFault = theirs.fault == x87::Fault::None ? "" : x87::Name(theirs.fault);
    if ((ourText != theirs.resultText || ourFault != theirFault) && ++mismatches <= 10) {
      ADD_FAILURE() << Shown(texts) << level.percent << (up ? " up" : " nearest") << ": ours \"" << ourText << "\" "
                    << ourFault << ", x87 \"" << theirs.resultText << "\" " << theirFault;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
