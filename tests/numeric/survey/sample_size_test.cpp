// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exact_value.h"
#include "numeric/faults.h"
#include "numeric/parse_decimal.h"
#include "numeric/sample_size.h"
#include "numeric/sample_size_formula.h"
#include "recording_result_text.h"
#include "x87_unit.h"

namespace {

using testing_support::ExactDecimal;
using testing_support::RecordingResultText;
using Writes = std::vector<std::string>;

struct Texts {
  std::string population, prevalence, maximumError, designEffect;
};

// Only population and prevalence are cut, because those are the fields that get texts like
// kTenToThe39 + "x".
std::ostream& operator<<(std::ostream& out, const Texts& t) {
  return out << '"' << t.population.substr(0, 45) << "\", \"" << t.prevalence.substr(0, 45) << "\", \""
             << t.maximumError << "\", \"" << t.designEffect << '"';
}

void Calculate(const Texts& t, RecordingResultText& result) {
  numeric::CalculateSampleSize(t.population, t.prevalence, t.maximumError, t.designEffect, result);
}

const std::string kTenToThe39 = "1" + std::string(39, '0');

struct ResultCase {
  Texts texts;
  const char* result;
};

// Each case must clear the result, write one number and read once. A negative E acts as a positive
// one. A prevalence of 150 makes the complement -50 and X negative, which can make the result
// negative. A prevalence of 0 or 100 gives X = 0, so the result is 0.
TEST(CalculateSampleSize, ResultTexts) {
  const ResultCase cases[] = {
      {{"5000", "2", "0.5", "1.0"}, "1880"},
      {{"5000", "0", "0.5", "1.0"}, "0"},
      {{"5000", "100", "0.5", "1.0"}, "0"},
      {{"5000", "50", "0.5", "1.0"}, "4424"},
      {{"1", "2", "0.5", "1.0"}, "1"},
      {{"10", "50", "0.5", "1.0"}, "10"},
      {{"100", "50", "5", "1.0"}, "79"},
      {{"1000000", "2", "0.5", "1.0"}, "3003"},
      {{"5000", "2", "0.5", "1.5"}, "2373"},
      {{"5000", "2", "0.5", "9.5"}, "4256"},
      {{"5000", "50", "50", "1.0"}, "4"},
      {{"5488", "20", "2", "1.0"}, "1200"},
      {{"5488", "80", "2", "1.0"}, "1200"},
      {{"6174", "90", "1", "2.5"}, "3602"},
      {{"5000", "2", "0", "1.0"}, "5000"},
      {{"2147483647", "2", "0", "1.0"}, "2147483647"},
      {{"5000", "2", "-0.5", "1.0"}, "1880"},
      {{"  5000", "+2", ".5", "1.0"}, "1880"},
      {{"-5000", "2", "0.5", "1.0"}, "7574"},
      {{"5000", "150", "0.5", "1.0"}, "5227"},
      {{"1000000000", "150", "0.5", "1.0"}, "-115261"},
      {{"1000000000000000", "150", "0.004", "1.0"}, "-180075324"},
      {{"5000", "1e-39", "0.5", "1.0"}, "0"},
      {{"1e38", "2", "0.5", "1.0"}, "3012"},
      {{"5000", "2", "0.5", "0"}, "0"},
      {{"5000", "2", "0.5", "2x"}, "2732"},  // a rejected design effect is used as 2
      {{"5000", "2", "0.5", "2"}, "2732"},
  };
  for (const auto& c : cases) {
    RecordingResultText result("1234");  // a stale result is emptied first
    Calculate(c.texts, result);
    EXPECT_EQ(result.Writes(), (Writes{"", c.result})) << c.texts;
    EXPECT_EQ(result.Reads(), 1) << c.texts;
  }
}

struct ErrorCase {
  Texts texts;
  int rejected;  // how many of the three typed inputs are not numbers
};

// No number is written once any typed input is rejected; there is only the clearing write and one
// "ERROR" per rejected text. A rejected design effect never adds an "ERROR".
TEST(CalculateSampleSize, ErrorIsWrittenOnceForEachRejectedTypedInput) {
  const ErrorCase cases[] = {
      {{"abc", "2", "0.5", "1.0"}, 1},
      {{"", "2", "0.5", "1.0"}, 1},
      {{"5000", "2", "0.5x", "1.0"}, 1},  // E is stored as 5
      {{"0x", "2", "0.5", "1.0"}, 1},     // no division takes place
      {{"5000", "", "", "1.0"}, 2},
      {{"x", "y", "z", "1.0"}, 3},
      {{"x", "y", "z", "w"}, 3},          // the design effect's position is not examined
      {{"5000 ", "2", "0.5", "1.0"}, 1},
      {{"1e39x", "2", "0.5", "1.0"}, 1},  // the value returned for it is 1
  };
  for (const auto& c : cases) {
    RecordingResultText result("1880");
    Calculate(c.texts, result);
    Writes expected{""};
    // This appends one "ERROR" for each rejected input after the clearing "".
    expected.insert(expected.end(), static_cast<std::size_t>(c.rejected), "ERROR");
    EXPECT_EQ(result.Writes(), expected) << c.texts;
    EXPECT_EQ(result.Reads(), 1) << c.texts;
  }
}

using x87::Fault;

struct FaultCase {
  Texts texts;
  Fault fault;
  Writes writes;  // up to the fault
};

// The writes stop where the fault struck, and a normal call on the same result afterwards still
// gives 1880. The cases show that each input is stored before its "ERROR" is written. For example,
// "abc" with E = "1e39" writes one "ERROR" and then faults storing E, while a rejected N too large
// to store faults before any "ERROR".
TEST(CalculateSampleSize, FaultsLeaveTheResultTextAsItStoodAndTheNextCallWorks) {
  const FaultCase cases[] = {
      {{"0", "2", "0.5", "1.0"}, Fault::ZeroDivide, {""}},         // X / N
      {{"0", "0", "0.5", "1.0"}, Fault::InvalidOp, {""}},          // X / N, 0 / 0
      {{"5000", "0", "0", "1.0"}, Fault::InvalidOp, {""}},         // X / (E² + X / N), 0 / 0
      {{"5000", "2", "0", "0"}, Fault::InvalidOp, {""}},           // X / (E² + X / N)
      {{"5000", "100", "0", "1.0"}, Fault::InvalidOp, {""}},       // X / (E² + X / N), Q = 0
      {{"3000000000", "2", "0", "1.0"}, Fault::InvalidOp, {""}},   // rounding of n, n = 3000000000
      {{"1e30", "50", "1e-20", "1.0"}, Fault::InvalidOp, {""}},    // rounding of n, n about 1e30
      {{"5000", "1e20", "0.5", "1.0"}, Fault::Overflow, {""}},     // store of X, X about -3.8e40
      {{"-9604", "50", "1", "1.0"}, Fault::ZeroDivide, {""}},      // X / (E² + X / N): r = -1, s = 0
      // store of n: r = -2^-100, E² = 2^-100 + 2^-138, so q = 9604 × 2^138
      {{"-12174516364591915171974337584431104", "50", "8.8817841970174081947279796665e-16", "1.0"},
       Fault::Overflow, {""}},
      {{"1e39", "2", "0.5", "1.0"}, Fault::Overflow, {""}},        // store of N
      {{"5000", "2", "1e39", "1.0"}, Fault::Overflow, {""}},       // store of E
      {{"5000", "2", "0.5", "1e39"}, Fault::Overflow, {""}},       // store of D
      {{"5000", "2", "0.5", "1e5120"}, Fault::Overflow, {""}},     // D infinite
      {{"1e4933", "2", "0.5", "1.0"}, Fault::Overflow, {""}},      // while N is read
      {{"abc", "2", "1e39", "1.0"}, Fault::Overflow, {"", "ERROR"}},
      {{kTenToThe39 + "x", "2", "0.5", "1.0"}, Fault::Overflow, {""}},  // rejected, but stored first
      {{"x", kTenToThe39 + "x", "0.5", "1.0"}, Fault::Overflow, {"", "ERROR"}},
      {{"x", "y", "z", "1e39"}, Fault::Overflow, {"", "ERROR", "ERROR", "ERROR"}},  // all four are stored
  };
  for (const auto& c : cases) {
    RecordingResultText result("1880");
    EXPECT_EQ(x87::FaultOf([&] { Calculate(c.texts, result); }), c.fault) << c.texts;
    EXPECT_EQ(result.Writes(), c.writes) << c.texts;

    Calculate({"5000", "2", "0.5", "1.0"}, result);
    EXPECT_EQ(result.Text(), "1880") << "after " << c.texts;
  }
}

// The stored inputs of a calculation, as the calculation stores them.
numeric::SampleSizeInputs StoredInputs(const Texts& t) {
  const auto store = [](const std::string& text) { return numeric::ToSixByteReal(numeric::ParseDecimal(text).value); };
  return {store(t.population), store(t.prevalence), store(t.maximumError), store(t.designEffect)};
}

// `about` holds the leading digits of the exact value, its last digit rounded.
void ExpectAbout(const numeric::Extended& value, const std::string& about, const char* what) {
  const std::string exact = ExactDecimal(value);
  EXPECT_EQ(exact.substr(0, about.size() - 1), about.substr(0, about.size() - 1)) << what << ": " << exact;
}

// Take P = 2: the complement is 98, and t3 is about 3.8416 × 2 × 98 × 1 = 752.9536. Stored, that
// becomes the numerator X. r = X / 5000 ≈ 0.15059, s = E² + r = 0.25 + 0.15059, and q = X / s ≈
// 1879.61. Storing q gives n, which rounds to 1880.
TEST(EvaluateSampleSize, DefaultsFormTheseIntermediateValues) {
  const numeric::SampleSizeSteps steps = numeric::EvaluateSampleSize(StoredInputs({"5000", "2", "0.5", "1.0"}));
  EXPECT_EQ(ExactDecimal(steps.complement), "98");
  ExpectAbout(steps.t3, "752.9536000000000000032", "t3");
  EXPECT_EQ(ExactDecimal(steps.numerator), "752.953599999658763408660888671875");
  ExpectAbout(steps.r, "0.15059071999993175269", "r");
  ExpectAbout(steps.s, "0.40059071999993175269", "s");
  ExpectAbout(steps.q, "1879.6081946176562493", "q");
  EXPECT_EQ(ExactDecimal(steps.n), "1879.60819461755454540252685546875");
  EXPECT_EQ(steps.i, 1880);
}

TEST(EvaluateSampleSize, ConfidenceFactorIsTheExtendedValueNearestTo3Point8416) {
  // The extended value lies just below 3.8416.
  EXPECT_EQ(ExactDecimal(numeric::ConfidenceFactor()),
            "3.841599999999999999998612221219218554324470460414886474609375");
}

TEST(EvaluateSampleSize, StoresDecideBorderlineResults) {
  const struct {
    Texts texts;
    const char* numerator;  // X, exact; empty when not checked
    const char* q;          // exact or about
    const char* n;          // exact
    std::int32_t i;
  } cases[] = {
      {{"5000", "50", "0.5", "1.0"}, "9604", "", "4424.175419203937053680419921875", 4424},
      {{"1", "2", "0.5", "1.0"}, "", "", "0.9996680844333241111598908901214599609375", 1},
      {{"10", "50", "0.5", "1.0"}, "", "", "9.9973975953762419521808624267578125", 10},
      {{"100", "50", "5", "1.0"}, "", "", "79.34567085257731378078460693359375", 79},
      {{"1000000", "2", "0.5", "1.0"}, "", "", "3002.7706122286617755889892578125", 3003},
      {{"5000", "2", "0.5", "1.5"}, "1129.43040000088512897491455078125", "", "", 2373},
      {{"5000", "2", "0.5", "9.5"}, "7153.059199996292591094970703125", "", "", 4256},
      {{"5000", "50", "50", "1.0"}, "", "", "3.838650687903282232582569122314453125", 4},
      // q lies above 1200.5; its store gives exactly 1200.5, which rounds to the even 1200.
      {{"5488", "20", "2", "1.0"}, "6146.560000002384185791015625", "1200.500000000363797880709171295166015625",
       "1200.5", 1200},
      {{"5488", "80", "2", "1.0"}, "6146.560000002384185791015625", "1200.500000000363797880709171295166015625",
       "1200.5", 1200},
      // q lies below 3601.5; its store gives exactly 3601.5, which rounds to the even 3602.
      {{"6174", "90", "1", "2.5"}, "", "3601.4999999989651973", "3601.5", 3602},
      {{"5000", "2", "0", "1.0"}, "", "", "5000", 5000},
      {{"2147483647", "2", "0", "1.0"}, "", "2147483646.99999999988", "2147483647", 2147483647},
      {{"5000", "150", "0.5", "1.0"}, "-28812", "", "", 5227},
      {{"1000000000000000", "150", "0.004", "1.0"}, "", "", "", -1800753243},
  };
  // Exact expectations are long texts over 30 characters; shorter q texts are checked with
  // ExpectAbout; empty fields are skipped.
  for (const auto& c : cases) {
    const numeric::SampleSizeSteps steps = numeric::EvaluateSampleSize(StoredInputs(c.texts));
    const std::string q = c.q;
    if (*c.numerator != '\0') {
      EXPECT_EQ(ExactDecimal(steps.numerator), c.numerator) << c.texts;
    }
    if (q.size() > 30) {
      EXPECT_EQ(ExactDecimal(steps.q), q) << c.texts;
    } else if (!q.empty()) {
      ExpectAbout(steps.q, q, "q");
    }
    if (*c.n != '\0') {
      EXPECT_EQ(ExactDecimal(steps.n), c.n) << c.texts;
    }
    EXPECT_EQ(steps.i, c.i) << c.texts;
  }
}

TEST(EvaluateSampleSize, ComplementIsStoredBeforeItEntersTheProduct) {
  // 100 - 0.1000000000000227… is exact in extended; its store rounds it up.
  const numeric::SampleSizeSteps steps = numeric::EvaluateSampleSize(StoredInputs({"5000", "0.1", "0.5", "1.0"}));
  // Prevalence "0.1" stores as 0.1000000000000227…, and 100 minus that is exact in extended.
  // Storing it rounds the complement up to 99.900000000023283…
  EXPECT_EQ(ExactDecimal(steps.complement), "99.900000000023283064365386962890625");
  // t2 must equal t1 times the stored complement bit for bit, not the complement before the store.
  EXPECT_TRUE(SameBits(steps.t2, steps.t1 * numeric::ToExtended(steps.complement)));
}

TEST(EvaluateSampleSize, LargeTinyAndRejectedInputsStoreAsTheyParse) {
  const numeric::SampleSizeInputs big = StoredInputs({"1e38", "2", "0.5", "1.0"});
  EXPECT_EQ(ExactDecimal(big.population), "99999999999991818610061493230523908096");
  const numeric::SampleSizeInputs tiny = StoredInputs({"5000", "1e-39", "0.5", "1.0"});
  // 1e-39 stores as all zero bytes without a fault, which is why its case in the results table
  // gives "0".
  EXPECT_EQ(testing_support::HexBytes(tiny.prevalence), "00 00 00 00 00 00");
  const numeric::SampleSizeInputs rejected = StoredInputs({"5000", "2", "0.5x", "1.0"});
  EXPECT_EQ(ExactDecimal(rejected.maximumError), "5");
}

}  // namespace
