// SPDX-License-Identifier: MIT
// samplesize-calc --batch: CSV in, CSV out, reports on standard error.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "batch_cases.h"
#include "program_run.h"

namespace cli_test {
namespace {

// Runs the program once per case, with the case's input on standard input, and checks standard
// output, standard error and the exit code; SCOPED_TRACE names the failing case.
void ExpectBatches(const std::vector<BatchCase>& cases, const std::vector<std::string>& arguments = {"--batch"}) {
  for (const BatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun run = RunCalc(arguments, c.input);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.exitCode, c.exitCode);
  }
}

TEST(BatchRun, SpreadsheetFileKeepsEveryRowInOrder) { ExpectBatches({SpreadsheetFile()}); }

TEST(BatchRun, DesignEffectColumnIsAnyText) { ExpectBatches(DesignEffectCases()); }

TEST(BatchRun, TextsAreTakenAsWritten) { ExpectBatches(TextCases()); }

TEST(BatchRun, MalformedRowsAreReportedWithTheirLineNumbers) { ExpectBatches(MalformedRowCases()); }

TEST(BatchRun, LinesAreCountedThroughEveryKindOfLineEnd) { ExpectBatches(LineEndCases()); }

TEST(BatchRun, OverlongRowIsMalformedAndReadingGoesOn) { ExpectBatches({OverlongRows()}); }

TEST(BatchRun, HeaderThatCannotBeUsedStopsBeforeAnyOutput) { ExpectBatches(RefusedHeaderCases()); }

TEST(BatchRun, HeaderOnlyGivesHeaderOnly) { ExpectBatches(HeaderOnlyCases()); }

// A temporary file, removed at the end of the test.
class TempFile {
 public:
  // mkstemp overwrites the XXXXXX in `path_` with a unique name and opens the file; a failed open
  // or short write is recorded as a test failure, but the object is still built and its path still
  // used.
  explicit TempFile(const std::string& text) {
    const int fd = ::mkstemp(path_);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
      ADD_FAILURE() << "cannot write " << path_;
    }
    if (fd >= 0) ::close(fd);
  }
  // Copying is deleted so that only one object ever unlinks the path.
  ~TempFile() { ::unlink(path_); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  std::string Path() const { return path_; }

 private:
  // A writable array, since mkstemp changes it in place; 40 bytes hold the 32-character template
  // and its terminator.
  char path_[40] = "/tmp/samplesize-calc-test-XXXXXX";
};

TEST(BatchRun, ReadsAFileStandardInputOrDash) {
  std::string path;
  {
    // The block ends the file's life, so after it `path` names a file that no longer exists, which
    // the missing-file run below relies on.
    const TempFile file(SpreadsheetFile().input);
    path = file.Path();
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--batch", path}, {path, "--batch"}, {"--batch", "-"}}) {
      SCOPED_TRACE(testing::PrintToString(arguments));
      // Standard input is given only for "-"; with a path it is empty, so the expected output can
      // come only from the file.
      const ProgramRun run = RunCalc(arguments, arguments[1] == "-" ? SpreadsheetFile().input : "");
      EXPECT_EQ(run.out, SpreadsheetFile().out);
      EXPECT_EQ(run.err, SpreadsheetFile().err);
      EXPECT_EQ(run.exitCode, 1);
    }
  }
  const ProgramRun missing = RunCalc({"--batch", path});
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "samplesize-calc: cannot open " + path + ": No such file or directory\n");
  EXPECT_EQ(missing.exitCode, 1);
}

// A directory opens but cannot be read: that alone is reported, not an empty input.
TEST(BatchRun, InputThatCannotBeReadIsReportedAlone) {
  for (const char* jobs : {"1", "2"}) {
    SCOPED_TRACE(std::string("--jobs ") + jobs);
    const ProgramRun run = RunCalc({"--batch", "--jobs", jobs, "/tmp"});
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "samplesize-calc: cannot read /tmp: Is a directory\n");
    EXPECT_EQ(run.exitCode, 1);
  }
}

// The program reads a file 1 MiB at a time. Padding rows put a quoted field with
// line breaks across the first boundary, the CR and LF of a line end on either
// side of the second, and the rest of a line skipped after a misplaced quote across
// the third; a malformed row after each shows that lines are still counted right.
TEST(BatchRun, RowsAcrossReadChunksKeepTheirLines) {
  // One read chunk, 1 MiB; the offsets below are counted against it.
  constexpr std::size_t kChunk = 1 << 20;
  std::string input = "population,prevalence,max_error,note\n";
  std::string out = "population,prevalence,max_error,note,sample_size,fault\n";
  std::string err;
  int line = 2;
  // Each padding row is "5000,2,0.5," (11 bytes), the padding and LF, so pad + 12 bytes. A full
  // 50000-byte pad is used only while at least 50024 bytes are left, which keeps 12 or more for a
  // last row of exactly the rest: 50030 left gives a 50012-byte row, then a row with a 6-byte pad.
  const auto padUpTo = [&](std::size_t end) {  // rows of 5000,2,0.5,ppp... up to `end`
    while (input.size() < end) {
      const std::size_t left = end - input.size();
      const std::size_t pad = left >= 50024 ? 50000 : left - 12;
      const std::string row = "5000,2,0.5," + std::string(pad, 'p');
      input += row + "\n";
      out += row + ",1880,\n";
      ++line;
    }
  };
  const auto malformedRow = [&] {
    input += "1,2\n";
    err += "samplesize-calc: line " + std::to_string(line++) + ": malformed row: 2 fields where the header has 4\n";
  };

  // The quoted row starts 13 bytes before the boundary: "5488,20,2," is 10 bytes, the quote and
  // "a" follow, so the CR is the chunk's last byte and the LF the next one's first.
  padUpTo(kChunk - 13);  // the chunk ends between the CR and the LF of the quoted CR LF
  const std::string quoted = "5488,20,2,\"a\r\nb\nc\rd" + std::string(40, 'q') + "\"";
  input += quoted + "\n";
  out += quoted + ",1200,\n";
  // The quoted field holds three line breaks (CR LF, LF, CR), so with the row's own end the next
  // row starts four lines on.
  line += 4;
  malformedRow();

  padUpTo(2 * kChunk - 17);
  // "5000,2,0.5,split" is 16 bytes, so the CR lands on the last byte of the second chunk; the
  // output row ends with LF only.
  input += "5000,2,0.5,split\r\n";  // the CR is the last byte of the second chunk
  out += "5000,2,0.5,split,1880,\n";
  ++line;
  malformedRow();

  padUpTo(3 * kChunk - 20);
  // The x right after the closing quote of "0.5" makes field 3 malformed; the rest of the line, 41
  // more bytes, runs past the third boundary 20 bytes after the row starts, and no output row is
  // written for it.
  input += "5000,2,\"0.5\"x" + std::string(40, 'x') + "\n";
  err += "samplesize-calc: line " + std::to_string(line++) + ": malformed row: a quote is out of place in field 3\n";
  malformedRow();
  input += "5488,20,2,last\n";
  out += "5488,20,2,last,1200,\n";
  // These checks confirm that the padding arithmetic put each CR LF across a boundary.
  ASSERT_EQ(input.substr(kChunk - 1, 2), "\r\n");
  ASSERT_EQ(input.substr(2 * kChunk - 1, 2), "\r\n");

  const TempFile file(input);
  // One job and three must give the same bytes.
  for (const char* jobs : {"1", "3"}) {
    SCOPED_TRACE(std::string("--jobs ") + jobs);
    const ProgramRun run = RunCalc({"--batch", "--jobs", jobs, file.Path()});
    EXPECT_EQ(run.out, out);
    EXPECT_EQ(run.err, err);
    EXPECT_EQ(run.exitCode, 1);
  }
}

// Scenarios whose batch results are checked against single calculations.
const std::vector<std::vector<std::string>> kScenarios = {
    {"5000", "2", "0.5", "1.0"},   {"5488", "20", "2", "1.0"},  {"6174", "90", "1", "2.5"},
    {"0", "2", "0.5", "1.0"},      {"abc", "2", "0.5", "1.0"},  {"5000", "1e20", "0.5", "1.0"},
    {"abc", "2", "1e39", "1.0"},   {"5000", "2", "0", "0"},     {"1000000", "2", "0.5", "9.5"},
    {"1e38", "2", "0.5", "1.0"},   {"-5000", "2", "0.5", "x"},  {"100", "50", "5", "1.5"},
    {"1e30", "50", "1e-20", "1.0"}, {"50", "99.99", "10", "3.0"}, {"2000000", "0.01", "0.5", "2.0"},
};

// getline drops each LF, and a final LF adds no empty last line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

TEST(BatchRun, ManyRowsOnSeveralThreadsGiveTheSingleResultsInOrder) {
  std::vector<std::string> expected;  // sample_size,fault as single calculations give them
  for (const std::vector<std::string>& scenario : kScenarios) {
    // "--" ends the options, so texts such as "-5000" are taken as values.
    const ProgramRun single = RunCalc({"--", scenario[0], scenario[1], scenario[2], scenario[3]});
    // The single result without its trailing LF; when the calculation faults (exit code 2), the
    // fault is the last line of standard error without the program prefix.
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
  // Rows that fault or warn still give exit code 0 when no row is malformed.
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
  // Scenario 10 has the design effect "x", so every 15th row from row 10 warns: rows 10, 25, …
  // 30005 make 30011 / 15 + 1 = 2001 lines.
  ASSERT_EQ(warnings.size(), static_cast<std::size_t>(kRows) / kScenarios.size() + 1);
  EXPECT_EQ(warnings[1], "samplesize-calc: line 27: warning: design_effect \"x\" is not a number (position 1)");
}

std::string GeneratedRows(int rows) {
  std::string text = "population,prevalence,max_error,design_effect\n";
  for (int row = 0; row < rows; ++row) {
    // Row 3, for example, gives "71,3.25,2.5,1.5".
    text += std::to_string(50 + row * 7) + "," + std::to_string(row % 100) + ".25,2.5,1.5\n";
  }
  return text;
}

// If memory grew with the rows, ten times the rows would add far more than 3000 KB of peak
// resident size; the limit shows batches are read, computed and written without keeping the whole
// input or output.
TEST(BatchRun, MemoryStaysTheSameForTenTimesTheRows) {
  const TempFile small(GeneratedRows(20000));
  const TempFile large(GeneratedRows(200000));  // 4 MB in, more out
  for (const char* jobs : {"1", "2"}) {
    SCOPED_TRACE(std::string("--jobs ") + jobs);
    const ProgramRun smallRun = RunCalc({"--batch", "--jobs", jobs, small.Path()});
    const ProgramRun largeRun = RunCalc({"--batch", "--jobs", jobs, large.Path()});
    ASSERT_EQ(largeRun.exitCode, 0);
    // The header and one line per row.
    EXPECT_EQ(std::count(largeRun.out.begin(), largeRun.out.end(), '\n'), 200001);
    EXPECT_LT(largeRun.maxResidentKilobytes - smallRun.maxResidentKilobytes, 3000)
        << smallRun.maxResidentKilobytes << " KB for 20000 rows, " << largeRun.maxResidentKilobytes
        << " KB for 200000";
  }
}

// Every write to /dev/full fails, so the run must end with exit code 1 even though every row is
// valid; the shell redirects the streams, and WIFEXITED and WEXITSTATUS decode the status
// std::system returns.
TEST(BatchRun, OutputThatCannotBeWrittenIsNoSuccess) {
  const TempFile rows(GeneratedRows(100));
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
