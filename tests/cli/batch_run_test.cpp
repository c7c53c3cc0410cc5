// SPDX-License-Identifier: MIT
// samplesize-calc --batch: CSV in, CSV out, reports on standard error.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace cli_test {
namespace {

struct BatchCase {
  std::string name;
  std::string input;
  std::string out;
  std::string err;
  int exitCode;
};

void ExpectBatches(const std::vector<BatchCase>& cases, const std::vector<std::string>& arguments = {"--batch"}) {
  for (const BatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunCalc(arguments, c.input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.exitCode, c.exitCode);
  }
}

// As a spreadsheet saves it: CR LF, quoted fields with commas, quotes and line
// breaks, the columns in another order, an extra column, no design_effect column.
const BatchCase kSpreadsheetFile = {
    "spreadsheet file",
    "region,max_error,prevalence,population,note\r\n"
    "North,0.5,2,5000,\"Shops, schools and \"\"the market\"\"\r\nsecond line\"\r\n"
    "South,2,20,5488,\r\n"
    "East,0.5,2\r\n"
    "West,0.5,2,0,zero population\r\n"
    "\"Centre, old town\",0.5,2,abc,\r\n"
    "Hills,0.5,\"2\"x,5000,\r\n"
    "Lake,2,80,5488,\"\"\"quoted\"\"\"\r\n"
    "Coast,0.5,2,5000, padded \r\n",
    "region,max_error,prevalence,population,note,sample_size,fault\r\n"
    "North,0.5,2,5000,\"Shops, schools and \"\"the market\"\"\r\nsecond line\",1880,\r\n"
    "South,2,20,5488,,1200,\r\n"
    "West,0.5,2,0,zero population,,Floating point division by zero.\r\n"
    "\"Centre, old town\",0.5,2,abc,,ERROR,\r\n"
    "Lake,2,80,5488,\"\"\"quoted\"\"\",1200,\r\n"
    "Coast,0.5,2,5000,\" padded \",1880,\r\n",
    "samplesize-calc: line 5: malformed row: 3 fields where the header has 5\n"
    "samplesize-calc: line 8: malformed row: a quote is out of place in field 3\n",
    1};

TEST(BatchRun, SpreadsheetFileKeepsEveryRowInOrder) { ExpectBatches({kSpreadsheetFile}); }

TEST(BatchRun, DesignEffectColumnIsAnyText) {
  ExpectBatches({{"design effects, with a byte-order mark and no final line break",
                  "\xEF\xBB\xBFpopulation,prevalence,max_error,design_effect\n"
                  "5000,2,0.5,1.5\n"
                  "5000,2,0.5,\n"
                  "5000,2,0.5,\"1,5\"\n"
                  "6174,90,1,2.5\n"
                  "5000,2,0,\n"
                  "abc,2,1e39,1.0\n"
                  "\n"
                  "5000,50,0.5,1.0",
                  "\xEF\xBB\xBFpopulation,prevalence,max_error,design_effect,sample_size,fault\n"
                  "5000,2,0.5,1.5,2373,\n"
                  "5000,2,0.5,,0,\n"
                  "5000,2,0.5,\"1,5\",1880,\n"
                  "6174,90,1,2.5,3602,\n"
                  "5000,2,0,,,Invalid floating point operation.\n"
                  "abc,2,1e39,1.0,ERROR,Floating point overflow.\n"
                  "5000,50,0.5,1.0,4424,\n",
                  "samplesize-calc: line 3: warning: design_effect \"\" is not a number (position 1)\n"
                  "samplesize-calc: line 4: warning: design_effect \"1,5\" is not a number (position 2)\n"
                  "samplesize-calc: line 6: warning: design_effect \"\" is not a number (position 1)\n",
                  0}});
}

TEST(BatchRun, TextsAreTakenAsWritten) {
  ExpectBatches({{"blanks are part of the text",
                  "population,prevalence,max_error\n"
                  "  5000,+2,.5\n"
                  "5000 ,2,0.5\n"
                  "\"-5000\",2,0.5\n",
                  "population,prevalence,max_error,sample_size,fault\n"
                  "\"  5000\",+2,.5,1880,\n"
                  "\"5000 \",2,0.5,ERROR,\n"
                  "-5000,2,0.5,7574,\n",
                  "", 0}});
}

TEST(BatchRun, MalformedRowsAreReportedWithTheirLineNumbers) {
  ExpectBatches({
      {"quote not closed at the end of the input",
       "population,prevalence,max_error\n"
       "5000,2,0.5\n"
       "5488,20,\"2\n"
       "5000,2,0.5\n",
       "population,prevalence,max_error,sample_size,fault\n"
       "5000,2,0.5,1880,\n",
       "samplesize-calc: line 3: malformed row: a quoted field is not closed at the end of the input\n", 1},
      {"lines counted through quoted line breaks and a broken quoted field",
       "population,prevalence,max_error,note\n"
       "5000,2,0.5,\"a\nb\"x\n"
       "5488,20,2,\"c\r\nd\ne\"\n"
       "1,2\n"
       "5000,2,0.5,last\n",
       "population,prevalence,max_error,note,sample_size,fault\n"
       "5488,20,2,\"c\r\nd\ne\",1200,\n"
       "5000,2,0.5,last,1880,\n",
       "samplesize-calc: line 2: malformed row: a quote is out of place in field 4\n"
       "samplesize-calc: line 7: malformed row: 2 fields where the header has 4\n",
       1},
      {"old-style CR line ends",
       "population,prevalence,max_error\r5000,2,0.5\r5000,2\r5488,20,2\r",
       "population,prevalence,max_error,sample_size,fault\r\n"
       "5000,2,0.5,1880,\r\n"
       "5488,20,2,1200,\r\n",
       "samplesize-calc: line 3: malformed row: 2 fields where the header has 3\n", 1},
      {"too many fields",
       "population,prevalence,max_error\n5000,2,0.5,1\n5000,2,0.5\n",
       "population,prevalence,max_error,sample_size,fault\n5000,2,0.5,1880,\n",
       "samplesize-calc: line 2: malformed row: 4 fields where the header has 3\n", 1},
  });
}

TEST(BatchRun, OverlongRowIsMalformedAndReadingGoesOn) {
  const std::string longText(3 << 19, 'x');
  const std::string nearlyLongest = std::string(500000, ',') + std::string(500000, 'y');
  ExpectBatches({{"a field of 1.5 MiB",
                  "population,prevalence,max_error,note\n"
                  "5000,2,0.5,\"" + longText + "\"\n"
                  "5488,20,2," + longText + "\n"
                  "5000,2,0.5,\"" + nearlyLongest + "\"\n",
                  "population,prevalence,max_error,note,sample_size,fault\n"
                  "5000,2,0.5,\"" + nearlyLongest + "\",1880,\n",
                  "samplesize-calc: line 2: malformed row: the row has more than 1048576 bytes or 65536 fields\n"
                  "samplesize-calc: line 3: malformed row: the row has more than 1048576 bytes or 65536 fields\n",
                  1}});
}

TEST(BatchRun, HeaderThatCannotBeUsedStopsBeforeAnyOutput) {
  ExpectBatches({
      {"sample_size column",
       "population,prevalence,max_error,sample_size\n5000,2,0.5,1\n", "",
       "samplesize-calc: line 1: the input already has a column \"sample_size\", which the output adds; "
       "rename or remove it\n", 1},
      {"fault column",
       "fault,population,prevalence,max_error\n,5000,2,0.5\n", "",
       "samplesize-calc: line 1: the input already has a column \"fault\", which the output adds; "
       "rename or remove it\n", 1},
      {"no max_error column",
       "population,prevalence,maximum_error\n5000,2,0.5\n", "",
       "samplesize-calc: line 1: the header names no column \"max_error\" (it needs population, "
       "prevalence, max_error and optionally design_effect)\n", 1},
      {"a column twice",
       "population,prevalence,max_error,population\n5000,2,0.5,5000\n", "",
       "samplesize-calc: line 1: the column \"population\" appears twice\n", 1},
      {"header after blank lines, malformed",
       "\n\r\n\"population,prevalence,max_error\n", "",
       "samplesize-calc: line 3: the header row is malformed: a quoted field is not closed at the end of "
       "the input\n", 1},
      {"empty input", "\n\n", "",
       "samplesize-calc: the input is empty; it needs a header row naming population, prevalence and "
       "max_error\n", 1},
  });
}

TEST(BatchRun, HeaderOnlyGivesHeaderOnly) {
  ExpectBatches({{"names with blanks around them", " population , prevalence,max_error\r\n",
                  "\" population \",\" prevalence\",max_error,sample_size,fault\r\n", "", 0}});
}

TEST(BatchRun, ReadsAFileStandardInputOrDash) {
  char path[] = "/tmp/samplesize-calc-test-XXXXXX";
  const int fd = ::mkstemp(path);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, kSpreadsheetFile.input.data(), kSpreadsheetFile.input.size()),
            static_cast<ssize_t>(kSpreadsheetFile.input.size()));
  ::close(fd);

  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--batch", path}, {path, "--batch"}, {"--batch", "-"}}) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const ProgramRun run = RunCalc(arguments, arguments[1] == "-" ? kSpreadsheetFile.input : "");
    EXPECT_EQ(run.out, kSpreadsheetFile.out);
    EXPECT_EQ(run.err, kSpreadsheetFile.err);
    EXPECT_EQ(run.exitCode, 1);
  }
  ::unlink(path);

  const ProgramRun missing = RunCalc({"--batch", path});
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, std::string("samplesize-calc: cannot open ") + path + ": No such file or directory\n");
  EXPECT_EQ(missing.exitCode, 1);
}

// Scenarios whose batch results are checked against single calculations.
const std::vector<std::vector<std::string>> kScenarios = {
    {"5000", "2", "0.5", "1.0"},   {"5488", "20", "2", "1.0"},  {"6174", "90", "1", "2.5"},
    {"0", "2", "0.5", "1.0"},      {"abc", "2", "0.5", "1.0"},  {"5000", "1e20", "0.5", "1.0"},
    {"abc", "2", "1e39", "1.0"},   {"5000", "2", "0", "0"},     {"1000000", "2", "0.5", "9.5"},
    {"1e38", "2", "0.5", "1.0"},   {"-5000", "2", "0.5", "x"},  {"100", "50", "5", "1.5"},
    {"1e30", "50", "1e-20", "1.0"}, {"50", "99.99", "10", "3.0"}, {"2000000", "0.01", "0.5", "2.0"},
};

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

TEST(BatchRun, ManyRowsOnSeveralThreadsGiveTheSingleResultsInOrder) {
  std::vector<std::string> expected;  // sample_size,fault as single calculations give them
  for (const std::vector<std::string>& scenario : kScenarios) {
    const ProgramRun single = RunCalc({"--", scenario[0], scenario[1], scenario[2], scenario[3]});
    std::string result = single.out.empty() ? "" : single.out.substr(0, single.out.size() - 1);
    std::string fault;
    if (single.exitCode == 2) {
      const std::string lastLine = SplitLines(single.err).back();
      fault = lastLine.substr(std::string("samplesize-calc: ").size());
    }
    expected.push_back(result + "," + fault);
  }

  constexpr int kRows = 30011;  // several batches, the last one partly filled
  std::string input = "id,population,prevalence,max_error,design_effect\n";
  for (int row = 0; row < kRows; ++row) {
    const std::vector<std::string>& s = kScenarios[static_cast<std::size_t>(row) % kScenarios.size()];
    input += std::to_string(row) + "," + s[0] + "," + s[1] + "," + s[2] + "," + s[3] + "\n";
  }

  const ProgramRun one = RunCalc({"--batch", "--jobs", "1"}, input);
  const ProgramRun three = RunCalc({"--batch", "--jobs", "3"}, input);
  EXPECT_EQ(one.exitCode, 0);
  EXPECT_EQ(three.out, one.out);
  EXPECT_EQ(three.err, one.err);
  EXPECT_EQ(three.exitCode, one.exitCode);

  const std::vector<std::string> lines = SplitLines(one.out);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kRows) + 1);
  for (int row = 0; row < kRows; ++row) {
    const std::vector<std::string>& s = kScenarios[static_cast<std::size_t>(row) % kScenarios.size()];
    const std::string prefix = std::to_string(row) + "," + s[0] + "," + s[1] + "," + s[2] + "," + s[3] + ",";
    const std::string& line = lines[static_cast<std::size_t>(row) + 1];
    ASSERT_EQ(line, prefix + expected[static_cast<std::size_t>(row) % kScenarios.size()]) << "row " << row;
  }
  // Each "x" design effect is warned about, with its line.
  const std::vector<std::string> warnings = SplitLines(one.err);
  ASSERT_EQ(warnings.size(), static_cast<std::size_t>(kRows) / kScenarios.size() + 1);
  EXPECT_EQ(warnings[1], "samplesize-calc: line 27: warning: design_effect \"x\" is not a number (position 1)");
}

// A temporary file holding generated rows.
class RowsFile {
 public:
  explicit RowsFile(int rows) {
    std::string text = "population,prevalence,max_error,design_effect\n";
    for (int row = 0; row < rows; ++row) {
      text += std::to_string(50 + row * 7) + "," + std::to_string(row % 100) + ".25,2.5,1.5\n";
    }
    const int fd = ::mkstemp(path_);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
      ADD_FAILURE() << "cannot write " << path_;
    }
    if (fd >= 0) ::close(fd);
  }
  ~RowsFile() { ::unlink(path_); }
  std::string Path() const { return path_; }

 private:
  char path_[40] = "/tmp/samplesize-calc-rows-XXXXXX";
};

TEST(BatchRun, MemoryStaysTheSameForTenTimesTheRows) {
  const RowsFile small(20000);
  const RowsFile large(200000);  // 4 MB in, more out
  for (const char* jobs : {"1", "2"}) {
    SCOPED_TRACE(std::string("--jobs ") + jobs);
    const ProgramRun smallRun = RunCalc({"--batch", "--jobs", jobs, small.Path()});
    const ProgramRun largeRun = RunCalc({"--batch", "--jobs", jobs, large.Path()});
    ASSERT_EQ(largeRun.exitCode, 0);
    EXPECT_EQ(std::count(largeRun.out.begin(), largeRun.out.end(), '\n'), 200001);
    EXPECT_LT(largeRun.maxResidentKilobytes - smallRun.maxResidentKilobytes, 3000)
        << smallRun.maxResidentKilobytes << " KB for 20000 rows, " << largeRun.maxResidentKilobytes
        << " KB for 200000";
  }
}

TEST(BatchRun, OutputThatCannotBeWrittenIsNoSuccess) {
  const RowsFile rows(100);
  for (const char* jobs : {"1", "2"}) {
    SCOPED_TRACE(std::string("--jobs ") + jobs);
    const std::string command = std::string(SAMPLESIZE_CALC_PATH) + " --batch --jobs " + jobs + " " +
                                rows.Path() + " > /dev/full 2> /dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
  }
}

}  // namespace
}  // namespace cli_test
