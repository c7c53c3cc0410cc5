// SPDX-License-Identifier: MIT
// samplesize-calc's planning options: another confidence level, rounding up, the
// number to invite, the table across levels and the grid of scenarios.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "run_cases.h"

namespace cli_test {
namespace {

// std::getline drops each newline, and a final newline yields no empty last line. A table with a
// header and seven levels therefore gives exactly eight lines.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}


TEST(PlanningRun, SingleRunsAtOtherLevelsRoundedUpAndWithTheNumberToInvite) {
  // With a maximum error of 0, n = X / (0 + X / N) = N, so the population itself comes back:
  // 2147483647. At a response rate of 0.01 % that gives 2147483647 / 0.0001 = 21474836470000 to
  // invite, a count that needs more than 32 bits. The "--" ends the options so -5000 is read as a
  // population; its 7575 at 50 % gives 15150. A non-number prints ERROR and exits 1, while a
  // division fault leaves standard output empty and exits 2.
  ExpectRuns({
      {{"--confidence", "99", "5000", "2", "0.5"}, "2549\n", "", 0},
      {{"--confidence", "80", "5000", "2", "0.5"}, "1024\n", "", 0},
      {{"--confidence", "99.99", "--round", "up", "5000", "2", "0.5"}, "3518\n", "", 0},
      {{"--round", "up", "5488", "20", "2"}, "1201\n", "", 0},  // n stores as 1200.5
      {{"--round", "nearest", "5488", "20", "2"}, "1200\n", "", 0},
      {{"5000", "2", "0.5", "--confidence", "95", "--round", "nearest"}, "1880\n", "", 0},  // options anywhere
      {{"--response-rate", "80", "80", "50", "0.5"}, "80 100\n", "", 0},  // exactly 100, not 101
      {{"--response-rate", "72.5", "5000", "2", "0.5"}, "1880 2594\n", "", 0},
      {{"--response-rate", "100", "5000", "2", "0.5"}, "1880 1880\n", "", 0},
      {{"--response-rate", "0.01", "2147483647", "2", "0"}, "2147483647 21474836470000\n", "", 0},  // past 32 bits
      {{"--round", "up", "--response-rate", "50", "--", "-5000", "2", "0.5"}, "7575 15150\n", "", 0},
      {{"--response-rate", "80", "abc", "2", "0.5"},
       "ERROR\n",
       "samplesize-calc: population \"abc\" is not a number (position 1)\n",
       1},
      {{"--response-rate", "80", "0", "2", "0.5"}, "", "samplesize-calc: Floating point division by zero.\n", 2},
      // The smallest whole number not below 2147483647.25 has no 32-bit integer.
      {{"--round", "up", "2147483647.25", "2", "0"}, "", "samplesize-calc: Invalid floating point operation.\n", 2},
      {{"--round", "nearest", "2147483647.25", "2", "0"}, "2147483647\n", "", 0},
  });
}

// Wrong planning values and misplaced options: the problem on the first line of
// standard error, then the usage; nothing on standard output; exit 64.
TEST(PlanningRun, EveryBadValueIsAUsageError) {
  // Confidence is matched as text against the seven levels, so "95.0", " 95" and "0.95" are
  // refused. A response rate must be a plain decimal with at most two decimals, above 0 and at
  // most 100, which rules out "8e1", "80%" and "80.000". Grid ranges need FROM:TO:STEP with a step
  // above 0, FROM not above TO, and numbers of at most 18 digits. List values for --confidence are
  // checked one by one, ranges included. The row limit is checked up front: 100,000 populations ×
  // 101 prevalences is 10,100,000 rows.
  const std::vector<UsageCase> cases = {
      {{"--confidence", "96", "5000", "2", "0.5"}, "confidence 96 is not one of 80, 90, 95, 97, 99, 99.9, 99.99"},
      {{"--confidence", "95.0", "5000", "2", "0.5"}, "confidence 95.0 is not one of 80, 90, 95, 97, 99, 99.9, 99.99"},
      {{"--confidence", "0.95", "5000", "2", "0.5"}, "confidence 0.95 is not one of 80, 90, 95, 97, 99, 99.9, 99.99"},
      {{"--confidence", " 95", "5000", "2", "0.5"},
       "confidence \" 95\" is not one of 80, 90, 95, 97, 99, 99.9, 99.99"},
      {{"--confidence", "", "5000", "2", "0.5"}, "confidence \"\" is not one of 80, 90, 95, 97, 99, 99.9, 99.99"},
      {{"--round", "down", "5000", "2", "0.5"}, "round down is not one of nearest, up"},
      {{"--round", "Up", "5000", "2", "0.5"}, "round Up is not one of nearest, up"},
      {{"--round", "", "5000", "2", "0.5"}, "round \"\" is not one of nearest, up"},
      {{"--response-rate", "0", "5000", "2", "0.5"}, "response rate 0 is not above 0 and at most 100"},
      {{"--response-rate", "0.00", "5000", "2", "0.5"}, "response rate 0.00 is not above 0 and at most 100"},
      {{"--response-rate", "100.01", "5000", "2", "0.5"}, "response rate 100.01 is not above 0 and at most 100"},
      {{"--response-rate", "250", "5000", "2", "0.5"}, "response rate 250 is not above 0 and at most 100"},
      {{"--response-rate", "80.125", "5000", "2", "0.5"}, "response rate 80.125 has more than two decimals"},
      {{"--response-rate", "80.000", "5000", "2", "0.5"}, "response rate 80.000 has more than two decimals"},
      {{"--response-rate", "abc", "5000", "2", "0.5"},
       "response rate abc is not a number of percent such as 80 or 72.5"},
      {{"--response-rate", "80%", "5000", "2", "0.5"},
       "response rate 80% is not a number of percent such as 80 or 72.5"},
      {{"--response-rate", "8e1", "5000", "2", "0.5"},
       "response rate 8e1 is not a number of percent such as 80 or 72.5"},
      {{"--response-rate", "", "5000", "2", "0.5"},
       "response rate \"\" is not a number of percent such as 80 or 72.5"},
      {{"--response-rate=-5", "5000", "2", "0.5"},
       "response rate -5 is not a number of percent such as 80 or 72.5"},
      {{"--table", "--confidence", "99", "5000", "2", "0.5"},
       "--table shows every confidence level; leave out --confidence"},
      {{"--table", "5000", "2"}, "--table expects 3 or 4 inputs, got 2"},
      {{"--table", "--grid", "5000", "2", "0.5"}, "--table and --grid do not go together"},
      {{"--table", "--batch"}, "--table and --batch do not go together"},
      {{"--grid", "--batch", "--population", "1", "--prevalence", "2", "--max-error", "3"},
       "--grid and --batch do not go together"},
      {{"--csv", "--batch"}, "--csv goes with a single run or --table (--grid and --batch always write CSV)"},
      {{"--force", "5000", "2", "0.5"}, "--force goes with --grid"},
      {{"--population", "5000", "5000", "2", "0.5"}, "--population goes with --grid"},
      {{"--design-effect", "2", "5000", "2", "0.5"}, "--design-effect goes with --grid"},
      {{"--grid", "--prevalence", "2", "--max-error", "3"}, "--grid needs --population"},
      {{"--grid", "--population", "1", "--max-error", "3"}, "--grid needs --prevalence"},
      {{"--grid", "--population", "1", "--prevalence", "2"}, "--grid needs --max-error"},
      {{"--grid", "--population", "1", "--prevalence", "2", "--max-error", "3", "5000"},
       "--grid takes its inputs from --population, --prevalence, --max-error and --design-effect"},
      {{"--grid", "--population", "1,,2", "--prevalence", "2", "--max-error", "3"},
       "--population 1,,2: a list has no empty values"},
      {{"--grid", "--population", "1:10", "--prevalence", "2", "--max-error", "3"},
       "--population 1:10: a range is FROM:TO:STEP"},
      {{"--grid", "--population", "1:10:0", "--prevalence", "2", "--max-error", "3"},
       "--population 1:10:0: the step must be above 0"},
      {{"--grid", "--population", "1:10:-1", "--prevalence", "2", "--max-error", "3"},
       "--population 1:10:-1: the step must be above 0"},
      {{"--grid", "--population", "10:1:1", "--prevalence", "2", "--max-error", "3"},
       "--population 10:1:1: the range is empty (FROM above TO)"},
      {{"--grid", "--population", "1", "--prevalence", "1e3:2e3:1", "--max-error", "3"},
       "--prevalence 1e3:2e3:1: 1e3 is not a decimal number of at most 18 digits (such as 0.5 or -2)"},
      {{"--grid", "--population", "1", "--prevalence", "2", "--max-error", "0.1:x:1"},
       "--max-error 0.1:x:1: x is not a decimal number of at most 18 digits (such as 0.5 or -2)"},
      {{"--grid", "--population", "1", "--prevalence", "2", "--max-error", "3", "--design-effect", "1:2:.0000000000000000001"},
       "--design-effect 1:2:.0000000000000000001: .0000000000000000001 is not a decimal number of at most 18 digits "
       "(such as 0.5 or -2)"},
      {{"--grid", "--population", "1", "--prevalence", "2", "--max-error",
        "999999999999999999:999999999999999999:0.01"},
       "--max-error 999999999999999999:999999999999999999:0.01: the numbers have too many digits together"},
      {{"--grid", "--population", "1", "--prevalence", "2", "--max-error", "3", "--confidence", "90,96"},
       "confidence 96 is not one of 80, 90, 95, 97, 99, 99.9, 99.99"},
      {{"--grid", "--population", "1", "--prevalence", "2", "--max-error", "3", "--confidence", "90:99:1"},
       "confidence 91 is not one of 80, 90, 95, 97, 99, 99.9, 99.99"},
      {{"--grid", "--population", "1:100000:1", "--prevalence", "1:101:1", "--max-error", "3"},
       "the grid has 10,100,000 rows, more than 10,000,000; add --force to write them all"},
      {{"--grid", "--population", "1:999999999999999999:1", "--prevalence", "1:999999999999999999:1",
        "--max-error", "3"},
       "the grid has more than 2^64 rows, more than 10,000,000; add --force to write them all"},
  };
  ExpectUsageErrors(cases);
  // Given twice: the parser's own words, still a usage error.
  EXPECT_EQ(RunCalc({"--confidence", "90", "--confidence", "95", "5000", "2", "0.5"}).exitCode, 64);
  // An option with no value at all is a usage error too.
  EXPECT_EQ(RunCalc({"--round"}).exitCode, 64);
}

// The published table for N = 10,000,000, P = 6 %, E = 5 %, D = 1.0, rounded up.
TEST(PlanningRun, TableRoundedUpReproducesThePublishedSizes) {
  // At 95 %, X = 1.96^2 * 6 * 94 ≈ 2166.7 and n ≈ 2166.7 / (25 + 2166.7 / 10,000,000) ≈ 86.7,
  // rounded up to 87. The text form has no fault column when no level faults, while the CSV form
  // always has one.
  ExpectRuns({
      {{"--table", "--round", "up", "10000000", "6", "5", "1.0"},
       "confidence  sample_size\n"
       "        80           38\n"
       "        90           62\n"
       "        95           87\n"
       "        97          107\n"
       "        99          150\n"
       "      99.9          245\n"
       "     99.99          342\n",
       "", 0},
      {{"--table", "--csv", "--round", "up", "10000000", "6", "5"},
       "confidence,sample_size,fault\n80,38,\n90,62,\n95,87,\n97,107,\n99,150,\n99.9,245,\n99.99,342,\n", "", 0},
  });
}

TEST(PlanningRun, TableWithTheNumberToInviteErrorAndFaults) {
  // The invite count is rounded up: at 99 %, 2549 / 0.8 = 3186.25 becomes 3187, and at 99.99 %,
  // 3518 / 0.8 = 4397.5 becomes 4398. A non-number population puts ERROR in every row under one
  // message and exits 1. Levels that fault give exit 2, and the text form gains a fault column for
  // them. A design effect that is not a number is only a warning, and the sizes equal those at
  // 1.0.
  ExpectRuns({
      {{"--table", "--response-rate", "80", "5000", "2", "0.5"},
       "confidence  sample_size  invite\n"
       "        80         1024    1280\n"
       "        90         1489    1862\n"
       "        95         1880    2350\n"
       "        97         2124    2655\n"
       "        99         2549    3187\n"
       "      99.9         3147    3934\n"
       "     99.99         3518    4398\n",
       "", 0},
      {{"--table", "--csv", "--response-rate", "80", "--round", "up", "10000000", "6", "5"},
       "confidence,sample_size,invite,fault\n80,38,48,\n90,62,78,\n95,87,109,\n97,107,134,\n99,150,188,\n"
       "99.9,245,307,\n99.99,342,428,\n",
       "", 0},
      {{"--table", "--csv", "abc", "2", "0.5"},
       "confidence,sample_size,fault\n80,ERROR,\n90,ERROR,\n95,ERROR,\n97,ERROR,\n99,ERROR,\n99.9,ERROR,\n"
       "99.99,ERROR,\n",
       "samplesize-calc: population \"abc\" is not a number (position 1)\n", 1},
      // From 95 % on the size no longer fits 32 bits.
      {{"--table", "3000000000", "50", "0.00098"},
       "confidence  sample_size  fault\n"
       "        80   1762981566\n"
       "        90   2103866700\n"
       "        95               Invalid floating point operation.\n"
       "        97               Invalid floating point operation.\n"
       "        99               Invalid floating point operation.\n"
       "      99.9               Invalid floating point operation.\n"
       "     99.99               Invalid floating point operation.\n",
       "", 2},
      {{"--table", "--csv", "5000", "2", "0.5", "1,5"},
       "confidence,sample_size,fault\n80,1024,\n90,1489,\n95,1880,\n97,2124,\n99,2549,\n99.9,3147,\n99.99,3518,\n",
       "samplesize-calc: warning: design_effect \"1,5\" is not a number (position 2)\n", 0},
  });
}

// At 95 % with nearest rounding, given explicitly or left out, every form gives the dialog's
// result text and fault for the same inputs.
const std::vector<std::vector<std::string>> kScenarios = {
    {"5000", "2", "0.5", "1.0"},  {"5488", "20", "2", "1.0"},   {"6174", "90", "1", "2.5"},
    {"0", "2", "0.5", "1.0"},     {"abc", "2", "0.5", "1.0"},   {"3000000000", "2", "0", "1.0"},
    {"5000", "1e20", "0.5", "1.0"}, {"-5000", "2", "0.5", "1.0"}, {"1000000000000000", "150", "0.004", "1.0"},
    {"abc", "2", "1e39", "1.0"},  {"5000", "2", "0.5", "x"},    {"2147483647", "2", "0", "1.0"},
};

TEST(PlanningRun, At95PercentNearestEveryFormGivesTheDialogsResult) {
  // Each scenario runs three ways. The plain and explicit runs must agree on standard output,
  // standard error and exit code, and the table's 95 % row must match them.
  for (const auto& s : kScenarios) {
    SCOPED_TRACE(Shown(s));
    // The "--" keeps "-5000" from being read as an option.
    const ProgramRun plain = RunCalc({"--", s[0], s[1], s[2], s[3]});
    const ProgramRun explicitOptions = RunCalc({"--confidence", "95", "--round", "nearest", "--", s[0], s[1], s[2], s[3]});
    EXPECT_EQ(explicitOptions.out, plain.out);
    EXPECT_EQ(explicitOptions.err, plain.err);
    EXPECT_EQ(explicitOptions.exitCode, plain.exitCode);

    // The table's 95 % row holds the same result text and fault.
    const ProgramRun table = RunCalc({"--table", "--csv", "--", s[0], s[1], s[2], s[3]});
    // Drops the final newline from the plain result, which is a number, ERROR or nothing, so it
    // can be compared with a CSV field.
    const std::string result = plain.out.empty() ? "" : plain.out.substr(0, plain.out.size() - 1);
    // The last line of standard error starts with "samplesize-calc: ", which is 17 characters.
    // Cutting them leaves the bare fault text the table writes in its fault column. Only
    // exit-code-2 runs have such a fault.
    const std::string fault = plain.exitCode == 2 ? SplitLines(plain.err).back().substr(17) : "";
    // A header plus seven levels makes eight lines. Index 3 is the 95 % row, after the header, 80
    // and 90.
    ASSERT_EQ(SplitLines(table.out).size(), 8u);
    // A level that faults must show an empty size followed by its fault, and an input that is not
    // a number must show ERROR followed by an empty fault.
    EXPECT_EQ(SplitLines(table.out)[3], "95," + result + "," + fault);
  }
}

TEST(PlanningRun, GridRangesStepInExactDecimal) {
  // Adding 0.1 ten times in binary floating point gives slightly less than 1.0. The expected list
  // needs all ten values, each with one decimal, ending in exactly 1.0.
  const ProgramRun tenths = RunCalc({"--grid", "--population", "100", "--prevalence", "0.1:1:0.1", "--max-error", "0.5"});
  ASSERT_EQ(tenths.exitCode, 0) << tenths.err;
  std::vector<std::string> prevalences;
  for (const std::string& line : SplitLines(tenths.out)) {
    // The prevalence is the second field, so the header contributes "prevalence" as the first
    // entry.
    const std::size_t begin = line.find(',') + 1;
    prevalences.push_back(line.substr(begin, line.find(',', begin) - begin));
  }
  EXPECT_EQ(prevalences, (std::vector<std::string>{"prevalence", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7",
                                                   "0.8", "0.9", "1.0"}));
  // Rows nest the axes in column order, with the later axes varying faster. Range values here
  // print with one decimal ("-1.0", "0.0"), while list values print as given ("1", "1.5").
  // Negative results are kept, and invite counts round towards larger values: -107 / 0.9 ≈ -118.9
  // gives -118, and 46 / 0.9 ≈ 51.1 gives 52. Non-number list items pass through as CSV-quoted
  // text and give ERROR rows. Only the design effect draws a warning, and the exit code stays 0.
  ExpectRuns({
      {{"--grid", "--population", "1000", "--prevalence", "-1:1:0.5", "--max-error", "2", "--design-effect", "1,1.5",
        "--response-rate", "90", "--round", "up"},
       "population,prevalence,max_error,design_effect,confidence,sample_size,invite,fault\n"
       "1000,-1.0,2,1,95,-107,-118,\n"
       "1000,-1.0,2,1.5,95,-170,-188,\n"
       "1000,-0.5,2,1,95,-50,-55,\n"
       "1000,-0.5,2,1.5,95,-78,-86,\n"
       "1000,0.0,2,1,95,0,0,\n"
       "1000,0.0,2,1.5,95,0,0,\n"
       "1000,0.5,2,1,95,46,52,\n"
       "1000,0.5,2,1.5,95,67,75,\n"
       "1000,1.0,2,1,95,87,97,\n"
       "1000,1.0,2,1.5,95,125,139,\n",
       "", 0},
      // The step need not divide the range: the last value stays below TO.
      {{"--grid", "--population", "0:5000:2000", "--prevalence", "2", "--max-error", "0.5", "--confidence",
        "90,99.9"},
       "population,prevalence,max_error,design_effect,confidence,sample_size,fault\n"
       "0,2,0.5,1.0,90,,Floating point division by zero.\n"
       "0,2,0.5,1.0,99.9,,Floating point division by zero.\n"
       "2000,2,0.5,1.0,90,1029,\n"
       "2000,2,0.5,1.0,99.9,1619,\n"
       "4000,2,0.5,1.0,90,1386,\n"
       "4000,2,0.5,1.0,99.9,2719,\n",
       "", 0},
      {{"--grid", "--population", "abc,\"5 000\"", "--prevalence", "2", "--max-error", "0.5", "--design-effect", "x"},
       "population,prevalence,max_error,design_effect,confidence,sample_size,fault\n"
       "abc,2,0.5,x,95,ERROR,\n"
       "\"\"\"5 000\"\"\",2,0.5,x,95,ERROR,\n",
       "samplesize-calc: warning: design_effect \"x\" is not a number (position 1)\n", 0},
  });
}

// Every grid row is what a single run gives for its inputs and level.
TEST(PlanningRun, GridRowsAreTheSingleResults) {
  const ProgramRun grid = RunCalc({"--grid", "--population", "0,1,5488,3000000000", "--prevalence", "0,20,80",
                                   "--max-error", "0:2:1", "--design-effect", "1.0,2.5", "--confidence",
                                   "80,95,99.99", "--round", "up"});
  // The grid exits 0 even though some of its rows fault, as the population 0 rows did in the
  // earlier grid.
  ASSERT_EQ(grid.exitCode, 0);
  const std::vector<std::string> lines = SplitLines(grid.out);
  // 4 populations × 3 prevalences × 3 maximum errors (0:2:1 reaches 2) × 2 design effects × 3
  // levels gives 216 rows after the header.
  ASSERT_EQ(lines.size(), 1u + 4 * 3 * 3 * 2 * 3);
  for (std::size_t row = 1; row < lines.size(); ++row) {
    std::vector<std::string> fields;
    std::istringstream stream(lines[row]);
    for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
    // getline with ',' yields no field after a trailing comma, so a row with no fault gets its
    // empty seventh field added back.
    if (lines[row].back() == ',') fields.emplace_back();
    ASSERT_EQ(fields.size(), 7u) << lines[row];
    // The fields are passed exactly as the grid printed them, so the single run must accept the
    // grid's formatting of each value.
    const ProgramRun single = RunCalc({"--confidence", fields[4], "--round", "up", "--", fields[0], fields[1],
                                       fields[2], fields[3]});
    const std::string result = single.out.empty() ? "" : single.out.substr(0, single.out.size() - 1);
    const std::string fault = single.exitCode == 2 ? SplitLines(single.err).back().substr(17) : "";
    // The size and fault fields must equal the single run's result and its fault text, with the
    // same 17-character prefix cut as in the table check.
    EXPECT_EQ(fields[5] + "," + fields[6], result + "," + fault) << lines[row];
  }
}

TEST(PlanningRun, GridMemoryStaysTheSameForFiftyTimesTheRows) {
  const std::vector<std::string> axes = {"--prevalence", "1:50:1", "--max-error", "0.5:2:0.5", "--confidence",
                                         "90,95,99,99.9,99.99"};
  std::vector<std::string> small = {"--grid", "--population", "1000:20000:1000"};  // 20 × 1000 rows
  std::vector<std::string> large = {"--grid", "--population", "1000:1000000:1000"};  // 1000 × 1000 rows
  small.insert(small.end(), axes.begin(), axes.end());
  large.insert(large.end(), axes.begin(), axes.end());
  // With KeepOutput::kCountOnly, the runs keep a line count and, as the expectation below shows,
  // only the last line in out.
  const ProgramRun smallRun = RunCalc(small, "", KeepOutput::kCountOnly);
  const ProgramRun largeRun = RunCalc(large, "", KeepOutput::kCountOnly);
  ASSERT_EQ(largeRun.exitCode, 0) << largeRun.err;
  // 20 populations × 50 prevalences × 4 maximum errors × 5 levels = 20,000 rows, plus the header.
  EXPECT_EQ(smallRun.outLines, 20001);
  EXPECT_EQ(largeRun.outLines, 1000001);
  // The maximum-error range 0.5:2:0.5 ends on 2.0 because the step divides the range exactly.
  EXPECT_EQ(largeRun.out, "1000000,50,2.0,1.0,99.99,9372,\n");  // the last row, every axis at its end
  // Peak resident memory may grow by less than 1000 KB across fifty times the rows, which a
  // million rows held in memory together would exceed.
  EXPECT_LT(largeRun.maxResidentKilobytes - smallRun.maxResidentKilobytes, 1000)
      << smallRun.maxResidentKilobytes << " KB for 20,000 rows, " << largeRun.maxResidentKilobytes
      << " KB for 1,000,000";
}

TEST(PlanningRun, OutputThatCannotBeWrittenIsNoSuccess) {
  // Each argument string is split by the shell, so it runs exactly as typed on a command line.
  for (const std::string arguments : {"--table 5000 2 0.5", "--response-rate 80 5000 2 0.5",
                                      "--grid --population 1:100000:1 --prevalence 2 --max-error 1"}) {
    SCOPED_TRACE(arguments);
    // /dev/full fails every write with a full-device error, and standard error is discarded. The
    // only signal checked is the exit status, which must be 1.
    const std::string command = std::string(SAMPLESIZE_CALC_PATH) + " " + arguments + " > /dev/full 2> /dev/null";
    // std::system returns a wait status, so WIFEXITED and WEXITSTATUS are needed to read the exit
    // code. A run ended by a signal fails the ASSERT.
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
  }
}

}  // namespace
}  // namespace cli_test
