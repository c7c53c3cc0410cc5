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
#include "x87_sample_size.h"

namespace {

using x87::Fault;

// The design effects run from 1.0 to 9.5 in steps of 0.5, 18 texts in all.
const std::array<const char*, 18> kDesignEffects = {"1.0", "1.5", "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0",
                                                    "5.5", "6.0", "6.5", "7.0", "7.5", "8.0", "8.5", "9.0", "9.5"};

// These texts probe signed zero, a bare point, exponents without digits, values around the limits
// where storing or reading overflows or underflows, and forms the parser rejects.
const std::array<const char*, 34> kSpecialTexts = {
    "0",      "-0",     ".",        "-.",     "e5",     "1e39",    "1e38",       "1.7e38",  "1.7014118346039e38",
    "1e-39",  "3e-39",  "2.9e-39",  "1e4933", "1e5120", "-1e5120", "1e-5120",    "99999e4929", "1e-4950",
    "",       "  ",     "-",        "1e",     "1e+",    "abc",     "0x10",       "1,5",     "12.34x",
    "-5x",    "1.2.3",  "\t5",      "5 ",     "1e9999999999", "1e-9999999999", "4294967296"};

// All choices come from one mt19937_64. The same seed with the same sequence of calls reproduces
// the same texts.
class TextGenerator {
 public:
  explicit TextGenerator(std::uint64_t seed) : random_(seed) {}

  std::string DesignEffect() {
    if (Chance(0.8)) return kDesignEffects[Below(kDesignEffects.size())];
    return AnyText();
  }

  std::string AnyText() {
    // The mix is 55 % numbers near 10^±45, 10 % near the extended exponent range, 15 % rejected
    // texts, 15 % special texts and 5 % long digit strings.
    const double pick = Uniform(0, 1);
    if (pick < 0.55) return NumberText(Uniform(-45, 45));
    if (pick < 0.65) return NumberText(Uniform(-4960, 4940));
    if (pick < 0.80) return RejectedText();
    if (pick < 0.95) return kSpecialTexts[Below(kSpecialTexts.size())];
    return LongDigits();
  }

  // A population text that makes q lie close to a half-integer, for the given
  // prevalence, maximum error and design effect texts.
  std::string NearHalfPopulation(double x, double e) {
    // For an unlimited population the size would be n0 = x / e². Solving q = x / (e² + x / N) for
    // N gives the population below. Take q as k + 0.5, nudged by 10^-6 to 10^-13. With x = 9604, e
    // = 1 and q = 100.5, N is about 101.56.
    const double n0 = x / (e * e);
    // q must stay below n0 for N to be positive. The 2e9 cap keeps k inside the 32-bit range.
    const double ceiling = std::min(n0 - 1, 2.0e9);
    // When no half-integer fits below n0, a plain number between about 10^0 and 10^6 is returned
    // instead.
    if (ceiling < 2) return NumberText(Uniform(0, 6));
    // k is drawn log-uniformly, so small and large sizes are equally common by order of magnitude.
    const double k = std::floor(std::exp(Uniform(0, std::log(ceiling))));
    const double offset = (Chance(0.5) ? 1 : -1) * std::pow(10.0, -Uniform(6, 13));
    const double q = k + 0.5 + offset;
    const double population = x / (x / q - e * e);
    char text[40];
    // "%.17g" prints enough digits for the double to read back unchanged.
    std::snprintf(text, sizeof text, "%.17g", population);
    return text;
  }

  // 70 % of prevalences and errors are in-range decimals with one to three decimals; the rest come
  // from AnyText.
  std::string Prevalence() { return Chance(0.7) ? Decimal(Uniform(0.01, 99.99), 1 + Below(3)) : AnyText(); }
  std::string MaximumError() { return Chance(0.7) ? Decimal(Uniform(0.05, 10), 1 + Below(3)) : AnyText(); }

  bool Chance(double p) { return Uniform(0, 1) < p; }
  // Below(n) needs n > 0 and returns 0 to n - 1.
  std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }

 private:
  static std::string Decimal(double value, std::size_t decimals) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*f", static_cast<int>(decimals), value);
    return text;
  }

  // A number of about 10^magnitude in one of the accepted forms.
  std::string NumberText(double magnitude) {
    std::string digits;
    const std::size_t count = 1 + Below(20);
    for (std::size_t i = 0; i < count; ++i) digits.push_back(static_cast<char>('0' + Below(10)));
    const std::size_t point = Below(count + 1);
    std::string mantissa = digits.substr(0, point);
    // The point is dropped only when it would come last, and then only in 30 % of cases, giving
    // plain integers such as "123".
    if (!(Chance(0.3) && point == count)) mantissa += '.';
    mantissa += digits.substr(point);
    const long long exponent = std::llround(magnitude) - static_cast<long long>(point);
    // One text in three gets zero to two leading spaces, a form the calculation accepts ("
    // 5000").
    std::string text = std::string(Below(3) == 0 ? Below(3) : 0, ' ');
    if (Chance(0.2)) text += Chance(0.5) ? "-" : "+";
    text += mantissa;
    // An exponent of zero is still written in 10 % of cases, as in "5e0".
    if (exponent != 0 || Chance(0.1)) {
      text += Chance(0.5) ? 'e' : 'E';
      text += std::to_string(exponent);
    }
    return text;
  }

  std::string RejectedText() {
    std::string text = NumberText(Uniform(-10, 45));
    // The list has no implicit terminator, so '\0' is one of the ten choices and lands inside the
    // std::string. Not every insertion is rejected: a sign placed before the digits can still form
    // a number.
    const char junk[] = {'x', ',', ' ', '.', '+', '-', 'e', '\t', '#', '\0'};
    const std::size_t where = Below(text.size() + 1);
    std::string rejected = text.substr(0, where);
    rejected += junk[Below(sizeof junk)];
    rejected += text.substr(where);
    return rejected;
  }

  std::string LongDigits() {
    // The texts hold 20 to 79 digits, sometimes with a point replacing one digit and sometimes
    // with a trailing 'x'.
    std::string text(20 + Below(60), '0');
    for (auto& ch : text) ch = static_cast<char>('0' + Below(10));
    if (Chance(0.3)) text[Below(text.size())] = '.';
    if (Chance(0.3)) text.push_back('x');
    return text;
  }

  std::mt19937_64 random_;
};

struct OurOutcome {
  std::string resultText;
  Fault fault = Fault::None;
};

OurOutcome RunOurs(const std::array<std::string, 4>& texts) {
  numeric::StringResultText result;
  OurOutcome outcome;
  // FaultOf runs the calculation and returns the fault class it ended with. The text is read
  // afterwards, so it shows what stood when the fault happened.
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
    // This is the same half-bit test as in the planning test. For 1200.5, the unbiased exponent is
    // 10 and the lowest set bit is 52.
    return unbiased >= 0 && unbiased < 62 && std::countr_zero(n.Significand()) == 62 - unbiased;
  } catch (const numeric::EMathError&) {
    return false;
  }
}

TEST(SampleSizeAgainstX87, ResultTextAndFaultAgreeOnSeededInputs) {
  if (!x87::kAvailable) GTEST_SKIP() << "needs the x87 unit (x86-64)";

  TextGenerator generate(0x5A3D1E5EEDULL);
  constexpr int kCases = 120000;
  int mismatches = 0;
  int halfIntegers = 0;
  std::array<int, 4> faults{};
  int errors = 0;
  for (int i = 0; i < kCases; ++i) {
    std::array<std::string, 4> texts;
    // Even cases aim at half-integer sizes; odd cases draw general texts.
    const bool nearHalf = i % 2 == 0;
    if (nearHalf) {
      const double p = generate.Uniform(0.5, 99.5);
      const double e = generate.Uniform(0.1, 5);
      const std::size_t d = generate.Below(kDesignEffects.size());
      char buffer[40];
      std::snprintf(buffer, sizeof buffer, "%.2f", p);
      texts[1] = buffer;
      std::snprintf(buffer, sizeof buffer, "%.2f", e);
      texts[2] = buffer;
      texts[3] = kDesignEffects[d];
      // This x uses 3.8416 in double only as a guide. The exact stored steps differ slightly, so
      // only some of these cases end on a half. For example, P = 50 and D = 1.0 give 9604.
      const double x = 3.8416 * std::stod(texts[1]) * (100 - std::stod(texts[1])) * std::stod(texts[3]);
      texts[0] = generate.NearHalfPopulation(x, std::stod(texts[2]));
    } else {
      // Half the populations are any text; the other half are integers below 100000.
      texts = {generate.Chance(0.5) ? generate.AnyText() : std::to_string(generate.Below(100000)),
               generate.Prevalence(), generate.MaximumError(), generate.DesignEffect()};
    }

    const OurOutcome ours = RunOurs(texts);
    const x87_replica::CalculationOutcome theirs =
        x87_replica::CalculateSampleSize(texts[0], texts[1], texts[2], texts[3]);
    if (ours.resultText != theirs.resultText || ours.fault != theirs.fault) {
      if (++mismatches <= 10) {
        ADD_FAILURE() << Shown(texts) << "ours \"" << ours.resultText << "\" " << x87::Name(ours.fault)
                      << ", x87 \"" << theirs.resultText << "\" " << x87::Name(theirs.fault);
      }
    }
    // Every outcome is counted by the replica's fault, including Fault::None.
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
  // The printed counts show how far each minimum above is exceeded.
  std::printf("faults: overflow %d, zero divide %d, invalid %d; ERROR %d; stored half-integers %d\n",
              faults[static_cast<std::size_t>(Fault::Overflow)],
              faults[static_cast<std::size_t>(Fault::ZeroDivide)],
              faults[static_cast<std::size_t>(Fault::InvalidOp)], errors, halfIntegers);
}

// This compares all 10 bytes of the parsed value and the error position. When both sides overflow,
// only the fault is compared.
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
    // Value and position are ignored once both sides report the same fault.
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
