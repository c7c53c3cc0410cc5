// SPDX-License-Identifier: MIT
// CsvReader on its own: rows, fields and lines, whatever pieces the input comes in.
#include "batch/csv_reader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace cli_test {
namespace {

// Writes down what the reader hands over, one line for each row:
// `3: a|b (LF)` or `3: malformed: reason`.
class RecordingSink final : public calc::CsvRowSink {
 public:
  void OnRow(const calc::CsvRow& row) override {
    events += std::to_string(row.line) + ":";
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
      events += i == 0 ? " " : "|";
      events += row.fields[i];
    }
    events += row.terminator == '\n' ? " (LF)\n" : row.terminator == '\r' ? " (CR)\n" : " (end)\n";
  }
  void OnMalformedRow(std::int64_t line, std::string_view reason) override {
    events += std::to_string(line) + ": malformed: " + std::string(reason) + "\n";
  }
  std::string events;
};

std::string ReadInPieces(const std::string& input, const std::vector<std::size_t>& cuts) {
  RecordingSink sink;
  calc::CsvReader reader(sink);
  std::size_t begin = 0;
  for (const std::size_t cut : cuts) {
    reader.Feed(std::string_view(input).substr(begin, cut - begin));
    begin = cut;
  }
  reader.Feed(std::string_view(input).substr(begin));
  reader.Finish();
  return sink.events;
}

struct ReaderCase {
  const char* name;
  std::string input;
  std::string events;
};

const std::vector<ReaderCase> kCases = {
    {"LF, a final row without a line end", "a,b\nc,d", "1: a|b (LF)\n2: c|d (end)\n"},
    {"CR LF, empty lines skipped", "a,b\r\n\r\n\r\nc\r\n", "1: a|b (CR)\n4: c (CR)\n"},
    {"CR alone, and CR CR as two lines", "a\rb\r\rc\r", "1: a (CR)\n2: b (CR)\n4: c (CR)\n"},
    {"LF CR is two line breaks", "a\n\rb\n", "1: a (LF)\n3: b (LF)\n"},
    {"quoted LF, CR LF and CR each count one line", "\"x\ny\",\"1\r\n2\r3\"\nz\n",
     "1: x\ny|1\r\n2\r3 (LF)\n5: z (LF)\n"},
    {"quoted CR then the LF outside the quotes", "\"a\r\"\nb\n", "1: a\r (LF)\n3: b (LF)\n"},
    {"empty fields and quoted quotes", ",\"\",\"\"\"\"\n", "1: ||\" (LF)\n"},
    {"misplaced quote: the line is skipped, reading goes on at the next",
     "a,b\"c,d\ne\n", "1: malformed: a quote is out of place in field 2\n2: e (LF)\n"},
    {"misplaced quote after quoted line breaks, skipped up to a CR LF",
     "\"a\r\nb\"x,y\r\nc\r\nd\n",
     "1: malformed: a quote is out of place in field 1\n3: c (CR)\n4: d (LF)\n"},
    {"misplaced quote in the last line, no line end", "a\n\"b\"c", "1: a (LF)\n2: malformed: a quote is out of place in field 1\n"},
    {"quote open at the end", "a\n\"b\nc", "1: a (LF)\n2: malformed: a quoted field is not closed at the end of the input\n"},
    {"skipping stops at a CR inside quotes", "\"a\"x,\"\r\n\",b\nc\n",
     "1: malformed: a quote is out of place in field 1\n"
     "2: malformed: a quoted field is not closed at the end of the input\n"},
};

TEST(CsvReader, RowsAndLinesDoNotDependOnThePieces) {
  for (const ReaderCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string whole = ReadInPieces(c.input, {});
    EXPECT_EQ(whole, c.events);
    std::vector<std::size_t> everyByte;
    for (std::size_t cut = 1; cut < c.input.size(); ++cut) {
      EXPECT_EQ(ReadInPieces(c.input, {cut}), whole) << "cut at " << cut;
      everyByte.push_back(cut);
    }
    EXPECT_EQ(ReadInPieces(c.input, everyByte), whole) << "byte by byte";
  }
}

TEST(CsvReader, BlanksArePartOfTheFields) {
  EXPECT_EQ(ReadInPieces(" a , b \n", {}), "1:  a | b  (LF)\n");
  EXPECT_EQ(ReadInPieces(" \"a\"\n", {}), "1: malformed: a quote is out of place in field 1\n");
}

TEST(CsvReader, RowBeyondTheLimitIsMalformedAndReadingGoesOn) {
  const std::string manyFields(calc::CsvReader::kMaxRowFields, ',');  // one field more than allowed
  const std::string input = "a\n" + manyFields + "\nb\n" + std::string(calc::CsvReader::kMaxRowBytes + 1, 'x') +
                            "\r\nc\n";
  const std::string tooLarge = "malformed: the row has more than 1048576 bytes or 65536 fields\n";
  const std::string expected = "1: a (LF)\n2: " + tooLarge + "3: b (LF)\n4: " + tooLarge + "5: c (LF)\n";
  EXPECT_EQ(ReadInPieces(input, {}), expected);
  EXPECT_EQ(ReadInPieces(input, {3, 70000, 1 << 19, input.size() - 3}), expected);
}

// An exception from the sink leaves the reader through Feed or Finish.
class ThrowingSink final : public calc::CsvRowSink {
 public:
  void OnRow(const calc::CsvRow& row) override {
    if (row.line == 2) throw std::runtime_error("row 2");
  }
  void OnMalformedRow(std::int64_t, std::string_view) override { throw std::runtime_error("malformed"); }
};

TEST(CsvReader, ExceptionOfTheSinkComesOutOfFeedOrFinish) {
  ThrowingSink sink;
  {
    calc::CsvReader reader(sink);
    EXPECT_THROW(reader.Feed("a\nb\nc\n"), std::runtime_error);
  }
  {
    calc::CsvReader reader(sink);
    reader.Feed("a\nb");
    EXPECT_THROW(reader.Finish(), std::runtime_error);
  }
  {
    calc::CsvReader reader(sink);
    EXPECT_THROW(reader.Feed("\"a\"x\n"), std::runtime_error);
  }
}

}  // namespace
}  // namespace cli_test
