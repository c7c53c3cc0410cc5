// SPDX-License-Identifier: MIT
// samplesize-calc with the four inputs on the command line: standard output,
// standard error and exit code, as a script sees them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "program_run.h"
#include "run_cases.h"
#include "version.h"

namespace cli_test {
namespace {

TEST(SingleRun, PrintsTheWholeNumber) {
  ExpectRuns({
      {{"5000", "2", "0.5"}, "1880\n", "", 0},  // design effect "1.0" when left out
      {{"5000", "2", "0.5", "1.0"}, "1880\n", "", 0},
      {{"5488", "20", "2"}, "1200\n", "", 0},         // n stores as 1200.5: to the even 1200
      {{"6174", "90", "1", "2.5"}, "3602\n", "", 0},  // n stores as 3601.5: to the even 3602
      {{"5000", "2", "0.5", "9.5"}, "4256\n", "", 0},
      {{"5000", "2", "0.5", "1.7"}, "2530\n", "", 0},  // any number is a design effect
      {{"  5000", "+2", ".5"}, "1880\n", "", 0},       // the texts are taken as typed
      {{"5000", "150", "0.5"}, "5227\n", "", 0},
      {{"1000000000000000", "150", "0.004"}, "-180075324\n", "", 0},  // cut to 10 characters
      {{"2147483647", "2", "0"}, "2147483647\n", "", 0},
  });
}

TEST(SingleRun, TextsStartingWithMinusAreInputs) {
  ExpectRuns({
      {{"--", "-5000", "2", "0.5"}, "7574\n", "", 0},
      {{"-5000", "2", "0.5"}, "7574\n", "", 0},
      {{"5000", "2", "--", "-0.5"}, "1880\n", "", 0},
      {{"--", "-x", "2", "0.5"},
       "ERROR\n",
       "samplesize-calc: population \"-x\" is not a number (position 2)\n",
       1},
  });
}

TEST(SingleRun, RejectedInputsGiveErrorAndSayWhere) {
  ExpectRuns({
      {{"abc", "2", "0.5"},
       "ERROR\n",
       "samplesize-calc: population \"abc\" is not a number (position 1)\n",
       1},
      {{"5000 ", "2", "0.5"},  // a trailing blank is not trimmed away
       "ERROR\n",
       "samplesize-calc: population \"5000 \" is not a number (position 5)\n",
       1},
      {{"5000", "2", "0.5x"},
       "ERROR\n",
       "samplesize-calc: max_error \"0.5x\" is not a number (position 4)\n",
       1},
      {{"", "2", "0.5"}, "ERROR\n", "samplesize-calc: population \"\" is not a number (position 1)\n", 1},
      {{"0x", "2e", "1,5"},  // every rejected input is named; "0x" divides by nothing
       "ERROR\n",
       "samplesize-calc: population \"0x\" is not a number (position 2)\n"
       "samplesize-calc: prevalence \"2e\" is not a number (position 3)\n"
       "samplesize-calc: max_error \"1,5\" is not a number (position 2)\n",
       1},
  });
}

TEST(SingleRun, FaultsGiveTheFaultBoxTextAndExitTwo) {
  ExpectRuns({
      {{"0", "2", "0.5"}, "", "samplesize-calc: Floating point division by zero.\n", 2},
      {{"0", "0", "0.5"}, "", "samplesize-calc: Invalid floating point operation.\n", 2},
      {{"5000", "2", "0", "0"}, "", "samplesize-calc: Invalid floating point operation.\n", 2},
      {{"3000000000", "2", "0"}, "", "samplesize-calc: Invalid floating point operation.\n", 2},
      {{"5000", "1e20", "0.5"}, "", "samplesize-calc: Floating point overflow.\n", 2},
      {{"1e39", "2", "0.5"}, "", "samplesize-calc: Floating point overflow.\n", 2},
      // The result text held "ERROR" when the store of E overflowed.
      {{"abc", "2", "1e39"},
       "ERROR\n",
       "samplesize-calc: population \"abc\" is not a number (position 1)\n"
       "samplesize-calc: Floating point overflow.\n",
       2},
      // A rejected text's value overflows at its store before "ERROR" is written.
      {{"1" + std::string(39, '0') + "x", "2", "0.5"}, "", "samplesize-calc: Floating point overflow.\n", 2},
  });
}

TEST(SingleRun, DesignEffectThatIsNotANumberIsUsedAndWarnedAbout) {
  ExpectRuns({
      // "1,5" is read as 1, so the result is that of "1.0".
      {{"5000", "2", "0.5", "1,5"},
       "1880\n",
       "samplesize-calc: warning: design_effect \"1,5\" is not a number (position 2)\n",
       0},
      // "abc" is read as 0: X = 0.
      {{"5000", "2", "0.5", "abc"},
       "0\n",
       "samplesize-calc: warning: design_effect \"abc\" is not a number (position 1)\n",
       0},
      {{"5000", "2", "0.5", "\t1"},
       "0\n",
       "samplesize-calc: warning: design_effect \"\\t1\" is not a number (position 1)\n",
       0},
      // With E = 0 a design effect read as 0 makes 0 / 0.
      {{"5000", "2", "0", ""},
       "",
       "samplesize-calc: warning: design_effect \"\" is not a number (position 1)\n"
       "samplesize-calc: Invalid floating point operation.\n",
       2},
  });
}

TEST(SingleRun, HelpAndVersion) {
  ExpectRuns({
      {{"--version"}, std::string("samplesize-calc ") + SAMPLESIZE_VERSION + "\n", "", 0},
  });
  const ProgramRun help = RunCalc({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(help.out.rfind("usage: samplesize-calc [--] POPULATION PREVALENCE MAX_ERROR [DESIGN_EFFECT]\n", 0), 0u)
      << help.out;
  EXPECT_NE(help.out.find("--batch [--jobs N] [FILE]"), std::string::npos);
  EXPECT_EQ(RunCalc({"-h"}).out, help.out);
}

TEST(SingleRun, WrongUsageGivesTheUsageLineAndExit64) {
  const std::vector<std::vector<std::string>> wrong = {
      {},
      {"5000", "2"},
      {"5000", "2", "0.5", "1.0", "extra"},
      {"--bogus", "5000", "2", "0.5"},
      {"-x", "2", "0.5"},  // an option, unless it comes after --
      {"--batch", "a.csv", "b.csv"},
      {"--batch", "--jobs", "0"},
      {"--batch", "--jobs", "many"},
  };
  for (const std::vector<std::string>& arguments : wrong) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const ProgramRun run = RunCalc(arguments);
    EXPECT_EQ(run.exitCode, 64);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("samplesize-calc: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("\nusage: samplesize-calc [--] POPULATION PREVALENCE MAX_ERROR [DESIGN_EFFECT]\n"),
              std::string::npos)
        << run.err;
  }
}

TEST(SingleRun, OutputThatCannotBeWrittenIsNoSuccess) {
  for (const std::string arguments : {"5000 2 0.5", "--version", "--help"}) {
    SCOPED_TRACE(arguments);
    const std::string command = std::string(SAMPLESIZE_CALC_PATH) + " " + arguments + " > /dev/full 2> /dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
  }
}

}  // namespace
}  // namespace cli_test
