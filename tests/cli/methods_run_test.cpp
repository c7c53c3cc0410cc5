// SPDX-License-Identifier: MIT
// samplesize-calc --methods: the paragraph for a protocol in place of a single run's
// result, with the same diagnostics and exit code, the numbers of the run's own line,
// and the calculator's name and version; only with single runs.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "run_cases.h"
#include "version.h"

namespace cli_test {
namespace {

// Every --methods paragraph must end with this sentence, trailing newline included. Building it
// from SAMPLESIZE_VERSION ties the expected text to the version header rather than to a fixed
// number.
const std::string kVersionSentence = std::string("Calculated with samplesize ") + SAMPLESIZE_VERSION + ".\n";

// The two paragraphs written out in full: what the wording of every other one is made of.
TEST(MethodsRun, StatesTheDefaultsAndAClusterDesignInFull) {
  // In the first case, X = 1.96^2 * 2 * 98 * 1.0 ≈ 752.95, so n = 752.95 / (0.25 + 752.95 / 5000)
  // ≈ 1879.6, which rounds to 1880; 1880 / 0.8 = 2350 to invite. In the second case, D = 19 * 0.02
  // + 1 = 1.38 and X ≈ 8482.25. With N = 1e30, n ≈ 8482.25 / 25 ≈ 339.3, rounded up to 340, which
  // is 17 clusters of 20.
  ExpectRuns({
      {{"--methods", "--response-rate", "80", "5000", "2", "0.5"},
       "The sample size was calculated for a cross-sectional survey estimating a prevalence expected to be 2 % in a "
       "population of 5000, with a maximum error of 0.5 percentage points at 95 % confidence and a design effect of "
       "1.0. It is n = X / (E^2 + X / N) with X = z^2 * P * (100 - P) * D, where N is the population, P the "
       "prevalence and E the maximum error in percent, D the design effect and z = 1.96 the normal deviate of 95 % "
       "two-sided confidence; n is rounded to the nearest whole number (a half to the even one). The sample size is "
       "1880. With an expected response rate of 80 %, 2350 are to be invited. " + kVersionSentence,
       "", 0},
      {{"--methods", "--round", "up", "--icc", "0.02", "--cluster-size", "20", "1e30", "20", "5"},
       "The sample size was calculated for a cross-sectional survey estimating a prevalence expected to be 20 % in a "
       "population of 1e30, with a maximum error of 5 percentage points at 95 % confidence and clusters of 20 with an "
       "intra-cluster correlation of 0.02. It is n = X / (E^2 + X / N) with X = z^2 * P * (100 - P) * D, where N is "
       "the population, P the prevalence and E the maximum error in percent, D the design effect and z = 1.96 the "
       "normal deviate of 95 % two-sided confidence; D = (M - 1) * ICC + 1 for clusters of M with the intra-cluster "
       "correlation ICC; n is rounded up to a whole number. The design effect is 1.38. The sample size is 340, in 17 "
       "clusters of 20, 340 in all. " + kVersionSentence,
       "", 0},
  });
}

// Splits a plain run's output on any whitespace, newlines included, so "1.38 340 17 340\n" becomes
// four words with no empty one.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// [options and inputs, phrases the paragraph holds]. Each is also run without --methods:
// the paragraph holds that run's numbers in their order, and the two runs' standard
// error and exit code are the same.
const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> kCases = {
    {{"5488", "20", "2", "2.5"}, {"a design effect of 2.5", "The sample size is "}},
    {{"--confidence", "99", "--round", "up", "10000000", "6", "5"},
     {"at 99 % confidence", "z = 2.5758 the normal deviate of 99 %", "rounded up"}},
    {{"--response-rate", "72.55", "5000", "2", "0.5"}, {"response rate of 72.55 %", "are to be invited"}},
    {{"--error", "relative", "--round", "up", "1e30", "15", "20"},
     {"20 % of the prevalence (relative error)", "E = R * P / 100"}},
    {{"--round", "up", "--error", "relative", "--icc", "0.09", "--cluster-size", "10", "--cluster-cv", "0.5",
      "--response-rate", "90", "1e30", "15", "20"},
     {"clusters of 10 with an intra-cluster correlation of 0.09", "coefficient of variation of 0.5",
      "D = ((CV^2 + 1) * M - 1) * ICC + 1", "clusters of 10,", "response rate of 90 %"}},
    {{"--clusters", "30", "1e30", "12", "3", "1.5"}, {"a design effect of 1.5 in 30 clusters", "in each of 30 clusters"}},
    {{"--method", "coverage", "1e30", "10", "5"},
     {"coverage-survey rule", "z = 1.9599639845", "The effective sample size is 216."}},
    {{"--method", "coverage", "--icc", "0.3333", "--cluster-size", "7", "1e30", "50", "10"},
     {"intra-cluster correlation of 0.3333", "The design effect is 2.9998."}},
    {{"--margin", "5000", "2", "1880"}, {"for a sample of 1880", "with 2 decimals", "0.50 percentage points"}},
    {{"--margin", "--error", "relative", "--decimals", "0", "5000", "20", "100"},
     {"in whole percent", "% of the prevalence."}},
    {{"--margin", "--icc", "0.02", "--cluster-size", "20", "1e30", "20", "340"},
     {"taken in whole clusters", "The design effect is 1.38."}},
    {{"abc", "2", "x"}, {"the population \"abc\" and the maximum error \"x\" are not numbers."}},
    {{"0", "2", "0.5"}, {"The calculation stopped: Floating point division by zero."}},
    {{"--margin", "abc", "2", "10"}, {"No margin of error was calculated: the population \"abc\" is not a number."}},
    {{"5000", "2", "0.5", "1,5"}, {"a design effect of 1,5"}},
};

TEST(MethodsRun, HoldsTheRunsNumbersDiagnosticsAndExitCode) {
  for (const auto& [arguments, phrases] : kCases) {
    SCOPED_TRACE(Shown(arguments));
    // --methods goes first and the case's arguments follow unchanged, so the two runs differ in
    // that flag alone.
    std::vector<std::string> withMethods = {"--methods"};
    withMethods.insert(withMethods.end(), arguments.begin(), arguments.end());
    const ProgramRun paragraph = RunCalc(withMethods);
    const ProgramRun plain = RunCalc(arguments);
    EXPECT_EQ(paragraph.err, plain.err);
    EXPECT_EQ(paragraph.exitCode, plain.exitCode);
    // An ASSERT inside the loop returns from the whole test, so a multi-line paragraph stops the
    // checks of every later case too. The checks below rely on a single line.
    ASSERT_EQ(paragraph.outLines, 1);
    for (const std::string& phrase : phrases) EXPECT_NE(paragraph.out.find(phrase), std::string::npos) << phrase;
    // rfind takes the last occurrence of the sentence. The distance from there to the end equals
    // the sentence's length only when nothing follows it.
    EXPECT_EQ(paragraph.out.size() - paragraph.out.rfind(kVersionSentence), kVersionSentence.size());
    // The run's numbers ("1.38 340 17 340"; after a fault none), each after the last.
    std::size_t at = 0;
    // Exit code 2 marks a run that stopped on a fault and printed no result, so there are no
    // numbers to look for.
    for (const std::string& number : plain.exitCode == 2 ? std::vector<std::string>{} : Words(plain.out)) {
      // A plain run prints ERROR for inputs that are not numbers, while the paragraph states that
      // as a sentence, so this word is not searched for.
      if (number == "ERROR") continue;
      // The leading space keeps "40" from matching inside "340", and searching from the previous
      // match enforces the order. Because at is not moved past a match, a repeated number such as
      // the second 340 can be found at the same place.
      at = paragraph.out.find(" " + number, at);
      EXPECT_NE(at, std::string::npos) << number << " in " << paragraph.out;
      // After a miss, every later search would start from npos and fail as well, so one failure is
      // reported instead of many.
      if (at == std::string::npos) break;
    }
  }
}

TEST(MethodsRun, GoesWithSingleRunsOnly) {
  // The last case shows that the --icc and --cluster-size pairing check is still the one reported
  // when --methods is present.
  ExpectUsageErrors({
      {{"--methods", "--table", "5000", "2", "0.5"}, "--methods goes with a single run"},
      {{"--methods", "--grid", "--population", "5000", "--prevalence", "2", "--max-error", "0.5"},
       "--methods goes with a single run"},
      {{"--methods", "--batch"}, "--methods goes with a single run"},
      {{"--methods", "--csv", "5000", "2", "0.5"}, "--methods and --csv do not go together"},
      {{"--methods", "--icc", "0.02", "5000", "2", "0.5"}, "--icc and --cluster-size go together"},
  });
}

}  // namespace
}  // namespace cli_test
