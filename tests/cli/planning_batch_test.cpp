// SPDX-License-Identifier: MIT
// samplesize-calc --batch with planning: the options for every row, the columns
// confidence, round and response_rate overriding them row by row, and the column
// invite.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"

namespace cli_test {
namespace {

// One batch run: the arguments, the CSV fed to standard input, and the exact standard output,
// standard error and exit code expected.
struct BatchCase {
  std::string name;
  std::vector<std::string> arguments;
  std::string input;
  std::string out;
  std::string err;
  int exitCode;
};

// EXPECT is used rather than ASSERT, so every case runs even if an earlier one fails. SCOPED_TRACE
// puts the case's name on each failure.
void ExpectBatches(const std::vector<BatchCase>& cases) {
  for (const BatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunCalc(c.arguments, c.input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.exitCode, c.exitCode);
  }
}

// Ten rows, one per situation. Empty planning fields take the options, filled fields replace them
// for that row only, and rows c to f hold values that are refused. Row j shows the invite count
// exactly: 80 / 0.8 = 100, not 101.
const std::string kPlanningRows =
    "id,population,prevalence,max_error,confidence,round,response_rate\n"
    "a,5000,2,0.5,,,\n"
    "b,5000,2,0.5,99,up,80\n"
    "c,5000,2,0.5,96,,\n"
    "d,5000,2,0.5,,down,\n"
    "e,5000,2,0.5,,,0\n"
    "f,5000,2,0.5,,,80.125\n"
    "g,5488,20,2,95,up,\n"
    "h,0,2,0.5,80,,50\n"
    "i,abc,2,0.5,,,80\n"
    "j,80,50,0.5,,,80\n";

// Refused planning values and the non-number in row i land in that row's own fields, and standard
// error stays empty. Row b keeps its own values under any options: 2550 at 99 % rounded up, and
// 2550 / 0.8 = 3187.5 becomes 3188 to invite.
TEST(PlanningBatch, ColumnsOverrideTheOptionsRowByRowAndBadValuesAreTheRowsFault) {
  // In the second case, row a takes all three options: 3147 at 99.9 %, and 3147 / 0.5 = 6294. Row
  // g's explicit 95 and up still win, giving 1201 and 2402 to invite.
  ExpectBatches({
      {"no options: the columns alone",
       {"--batch"},
       kPlanningRows,
       "id,population,prevalence,max_error,confidence,round,response_rate,sample_size,invite,fault\n"
       "a,5000,2,0.5,,,,1880,,\n"
       "b,5000,2,0.5,99,up,80,2550,3188,\n"
       "c,5000,2,0.5,96,,,,,\"confidence 96 is not one of 80, 90, 95, 97, 99, 99.9, 99.99\"\n"
       "d,5000,2,0.5,,down,,,,\"round down is not one of nearest, up\"\n"
       "e,5000,2,0.5,,,0,,,response rate 0 is not above 0 and at most 100\n"
       "f,5000,2,0.5,,,80.125,,,response rate 80.125 has more than two decimals\n"
       "g,5488,20,2,95,up,,1201,,\n"
       "h,0,2,0.5,80,,50,,,Floating point division by zero.\n"
       "i,abc,2,0.5,,,80,ERROR,,\n"
       "j,80,50,0.5,,,80,80,100,\n",
       "",
       1},
      {"options for the rows whose fields are empty",
       {"--batch", "--confidence", "99.9", "--round", "up", "--response-rate", "50"},
       kPlanningRows,
       "id,population,prevalence,max_error,confidence,round,response_rate,sample_size,invite,fault\n"
       "a,5000,2,0.5,,,,3147,6294,\n"
       "b,5000,2,0.5,99,up,80,2550,3188,\n"
       "c,5000,2,0.5,96,,,,,\"confidence 96 is not one of 80, 90, 95, 97, 99, 99.9, 99.99\"\n"
       "d,5000,2,0.5,,down,,,,\"round down is not one of nearest, up\"\n"
       "e,5000,2,0.5,,,0,,,response rate 0 is not above 0 and at most 100\n"
       "f,5000,2,0.5,,,80.125,,,response rate 80.125 has more than two decimals\n"
       "g,5488,20,2,95,up,,1201,2402,\n"
       "h,0,2,0.5,80,,50,,,Floating point division by zero.\n"
       "i,abc,2,0.5,,,80,ERROR,,\n"
       "j,80,50,0.5,,,80,80,100,\n",
       "",
       1},
  });
}

// Without a response rate there is no invite column. A division fault in the last row goes in its
// fault field and still leaves exit code 0.
TEST(PlanningBatch, OptionsAloneApplyToEveryRow) {
  const std::string rows = "population,prevalence,max_error\n5000,2,0.5\n5488,20,2\n0,2,0.5\n";
  // At 72.5 %, 1200 / 0.725 ≈ 1655.2 is written as 1656, so the invite count is rounded up.
  ExpectBatches({
      {"confidence and rounding, no invite column",
       {"--batch", "--confidence", "80", "--round", "up"},
       rows,
       "population,prevalence,max_error,sample_size,fault\n5000,2,0.5,1024,\n5488,20,2,587,\n"
       "0,2,0.5,,Floating point division by zero.\n",
       "",
       0},
      {"a response rate adds invite after sample_size",
       {"--batch", "--response-rate", "72.5"},
       rows,
       "population,prevalence,max_error,sample_size,invite,fault\n5000,2,0.5,1880,2594,\n5488,20,2,1200,1656,\n"
       "0,2,0.5,,,Floating point division by zero.\n",
       "",
       0},
      {"95 and nearest given explicitly give the plain batch",
       {"--batch", "--confidence", "95", "--round", "nearest"},
       rows,
       "population,prevalence,max_error,sample_size,fault\n5000,2,0.5,1880,\n5488,20,2,1200,\n"
       "0,2,0.5,,Floating point division by zero.\n",
       "",
       0},
  });
}

// A column named invite is refused only when a response rate makes the output add its own. A
// repeated planning column such as round is refused regardless. Both refusals leave standard
// output empty and exit 1.
TEST(PlanningBatch, AnInviteColumnIsRefusedOnlyWhenTheOutputAddsOne) {
  // Without a response rate, the value "yes" passes through untouched and sample_size is appended
  // after the invite column.
  const std::string rows = "population,prevalence,max_error,invite\n5000,2,0.5,yes\n";
  ExpectBatches({
      {"no response rate: invite is any other column",
       {"--batch"},
       rows,
       "population,prevalence,max_error,invite,sample_size,fault\n5000,2,0.5,yes,1880,\n",
       "",
       0},
      {"with a response rate it would be ambiguous",
       {"--batch", "--response-rate", "80"},
       rows,
       "",
       "samplesize-calc: line 1: the input already has a column \"invite\", which the output adds; rename or remove "
       "it\n",
       1},
      {"a planning column twice",
       {"--batch"},
       "population,prevalence,max_error,round,round\n5000,2,0.5,up,up\n",
       "",
       "samplesize-calc: line 1: the column \"round\" appears twice\n",
       1},
  });
}

}  // namespace
}  // namespace cli_test
