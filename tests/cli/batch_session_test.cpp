// SPDX-License-Identifier: MIT
// BatchSession, the one-thread batch run for other front ends: the same bytes as
// `samplesize-calc --batch`, whatever pieces the input comes in.
#include "batch/batch_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "batch_cases.h"
#include "program_run.h"

namespace cli_test {
namespace {

// The input fed in pieces ending at `cuts`, then finished; everything returned,
// joined.
calc::BatchResult RunSession(const std::string& input, const std::vector<std::size_t>& cuts) {
  // Cuts must rise and not pass the input's size; the last Feed takes whatever follows the last
  // cut, which is the whole input when there are no cuts.
  calc::BatchSession session;
  calc::BatchResult all;
  std::size_t begin = 0;
  const auto take = [&all](const calc::BatchText& text) {
    all.csv += text.csv;
    all.messages += text.messages;
  };
  for (const std::size_t cut : cuts) {
    take(session.Feed(std::string_view(input).substr(begin, cut - begin)));
    begin = cut;
  }
  take(session.Feed(std::string_view(input).substr(begin)));
  const calc::BatchResult rest = session.Finish();
  // Finish's text is joined like any piece's; the exit code comes from Finish alone.
  take({rest.csv, rest.messages});
  all.exitCode = rest.exitCode;
  return all;
}

void ExpectSame(const calc::BatchResult& session, const ProgramRun& program) {
  EXPECT_EQ(session.csv, program.out);
  EXPECT_EQ(session.messages, program.err);
  EXPECT_EQ(session.exitCode, program.exitCode);
}

TEST(BatchSession, GivesWhatTheProgramGives) {
  std::vector<BatchCase> cases = SmallBatchCases();
  cases.push_back(OverlongRows());
  for (const BatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ProgramRun program = RunCalc({"--batch"}, c.input);
    // The program is checked against the stored case and the session against the program, so both
    // are held to the same bytes.
    EXPECT_EQ(program.out, c.out);
    ExpectSame(RunSession(c.input, {}), program);
  }
}

TEST(BatchSession, EverySplitOfTheInputGivesTheSameOutput) {
  for (const BatchCase& c : SmallBatchCases()) {
    SCOPED_TRACE(c.name);
    const ProgramRun program = RunCalc({"--batch"}, c.input);
    std::vector<std::size_t> everyByte;
    // Each single cut from byte 1 to the last byte, then all of them at once, one byte per piece.
    for (std::size_t cut = 1; cut < c.input.size(); ++cut) {
      SCOPED_TRACE(testing::Message() << "cut at " << cut);
      ExpectSame(RunSession(c.input, {cut}), program);
      everyByte.push_back(cut);
    }
    SCOPED_TRACE("byte by byte");
    ExpectSame(RunSession(c.input, everyByte), program);
  }
}

// The overlong case is left out of the every-byte splits, where its 3 MiB would mean millions of
// runs; here it is cut into pieces of 4 KiB, of 65521 bytes (not a power of two, so the cuts fall
// at shifting offsets), and of 1 MiB.
TEST(BatchSession, OverlongRowsInPiecesOfAnySize) {
  const BatchCase& c = OverlongRows();
  for (const std::size_t piece : {std::size_t{1} << 12, std::size_t{65521}, std::size_t{1} << 20}) {
    SCOPED_TRACE(testing::Message() << "pieces of " << piece);
    std::vector<std::size_t> cuts;
    for (std::size_t cut = piece; cut < c.input.size(); cut += piece) cuts.push_back(cut);
    const calc::BatchResult result = RunSession(c.input, cuts);
    EXPECT_EQ(result.csv, c.out);
    EXPECT_EQ(result.messages, c.err);
    EXPECT_EQ(result.exitCode, c.exitCode);
  }
}

// What a piece completes is returned at once, so a caller can stream the output.
TEST(BatchSession, FeedReturnsTheRowsItCompleted) {
  calc::BatchSession session;
  // The trailing "5000,2" is not a complete row yet, so nothing of it is returned until the next
  // piece brings its LF.
  calc::BatchText text = session.Feed("population,prevalence,max_error\n5000,2,0.5\n5000,2");
  EXPECT_EQ(text.csv, "population,prevalence,max_error,sample_size,fault\n5000,2,0.5,1880,\n");
  EXPECT_EQ(text.messages, "");
  text = session.Feed("\n5488,20,2\n");
  EXPECT_EQ(text.csv, "5488,20,2,1200,\n");
  EXPECT_EQ(text.messages, "samplesize-calc: line 3: malformed row: 2 fields where the header has 3\n");
  const calc::BatchResult rest = session.Finish();
  EXPECT_EQ(rest.csv, "");
  EXPECT_EQ(rest.messages, "");
  // Finish adds no text, but the malformed row makes the exit code 1.
  EXPECT_EQ(rest.exitCode, 1);
}

}  // namespace
}  // namespace cli_test
