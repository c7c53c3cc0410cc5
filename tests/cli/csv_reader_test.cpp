// SPDX-License-Identifier: MIT
// CsvReader on its own: rows, fields and lines, whatever pieces the input comes in.
#include "batch/csv_reader.h"

#include <gtest/gtest.h>

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace cli_test {
namespace {

// Joins the fields with commas and adds no quoting, so the result equals a row's text only for
// rows read without quotes; RecordingSink calls it only when the row carries a text.
std::string Joined(std::span<const std::string_view> fields) {
  std::string joined;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i != 0) joined += ',';
    joined += fields[i];
  }
  return joined;
}

// Writes down what the reader hands over, one line for each row:
// `3: a|b (LF)` or `3: malformed: reason`. A row's text, when it has one, must be its
// fields between commas.
class RecordingSink final : public calc::CsvRowSink {
 public:
  void OnRow(const calc::CsvRow& row) override {
    if (!row.text.empty()) {
      EXPECT_EQ(Joined(row.fields), row.text) << "the text of the row on line " << row.line;
    }
    events += std::to_string(row.line) + ":";
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
      events += i == 0 ? " " : "|";
      events += row.fields[i];
    }
    // Any terminator other than '\n' or '\r' is written as (end), which is what a last line with
    // no line break gets once Finish hands it over.
    events += row.terminator == '\n' ? " (LF)\n" : row.terminator == '\r' ? " (CR)\n" : " (end)\n";
  }
  // A malformed row brings only the line it starts on and the reason, no fields, so the transcript
  // shows exactly where reading skipped.
  void OnMalformedRow(std::int64_t line, std::string_view reason) override {
    events += std::to_string(line) + ": malformed: " + std::string(reason) + "\n";
  }
  std::string events;
};

// Feeds the input as pieces that end at each offset in cuts, then the remainder, then calls
// Finish. The offsets must rise and stay within input.size(); an empty list feeds the whole input
// at once. For "a,b\nc,d" with cuts {2} the reader sees "a," and then "b\nc,d".
std::string ReadInPieces(const std::string& input, const std::vector<std::size_t>& cuts,
                         calc::PlainLines plainLines = calc::PlainLines::kSplitDirectly) {
  RecordingSink sink;
  calc::CsvReader reader(sink, plainLines);
  std::size_t begin = 0;
  for (const std::size_t cut : cuts) {
    reader.Feed(std::string_view(input).substr(begin, cut - begin));
    begin = cut;
  }
  reader.Feed(std::string_view(input).substr(begin));
  // A final line without a line break reaches the sink only through Finish, as "(end)", and an
  // unclosed quote is reported only then.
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

// Each case is read whole, then cut once at every inner offset, then cut at all of them so that
// each piece is one byte. An input of n bytes gets n − 1 single cuts; offsets 0 and n are left out
// because they would only add empty pieces. The cuts reach a CR whose LF comes in the next piece
// and a quote whose second quote does.
TEST(CsvReader, RowsAndLinesDoNotDependOnThePieces) {
  for (const ReaderCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The whole-input transcript is checked first and then serves as the reference, so any cut
    // that changes the output is reported against it with the cut's offset.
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

// Plain lines split directly against the parser reading every byte: the same rows,
// fields, lines, terminators and faults, for the input whole and cut anywhere.
struct DifferentialCase {
  const char* name;
  std::string input;
};

std::string Repeated(std::string_view text, std::size_t times) {
  std::string repeated;
  for (std::size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

const std::vector<DifferentialCase> kDifferentialCases = {
    {"LF, CR LF and CR mixed", "a,b\r\nc\rd\n\r\ne\n\n\rf,g\r\r\nh\n"},
    {"CR LF throughout, the LF after a quoted row's CR", "a,b\r\n\"c\",d\r\ne,f\r\n"},
    {"quotes in the middle of a file", "a,b\nc,d\n\"x\",\"y\"\"z\"\ne,f\ng,h\n"},
    {"a quoted line break between plain lines", "a\n\"x\ny\",z\r\nb,c\rd\n"},
    {"a quoted field that ends a line, then plain lines", "\"a\"\n\"b\"\r\nc\n"},
    {"empty lines of each kind", "\n\n\r\n\r\ra\n\n\r\n\nb\r\n\r\n"},
    {"blank-only and empty fields", " , \t,\n  \n\t\r\n,,,\n,\n"},
    {"a malformed row followed by plain rows", "a,b\nc\"d,e\nf,g\nh\"\r\ni,j\r\nk\"\rl\r"},
    {"a malformed quoted row followed by plain rows", "\"a\"b,c\nd\n\"e\nf\"g\nh\n"},
    {"a final line without a line break", "a,b\nc,d"},
    {"a final empty field", "a,b\nc,"},
    {"a final line ending in CR", "a\r"},
    {"a final quoted field not closed", "a\nb,\"c\nd"},
    {"a quote in the last line", "a\nb\"c"},
    {"no line break at all", "a,b,c"},
};

// Rows at and beyond the limits, each with plain rows around it; cut at a few places.
const std::vector<DifferentialCase> kLargeDifferentialCases = {
    {"overlong fields", "a\n" + std::string(calc::CsvReader::kMaxRowBytes + 1, 'x') + "\nb\r\n" +
                            std::string(calc::CsvReader::kMaxRowBytes + 2000, 'y') + "\r\nc\n"},
    {"row of exactly the longest text", "a\n" + std::string(calc::CsvReader::kMaxRowBytes, 'x') + "\nb\n" +
                                            Repeated("xxxx,", calc::CsvReader::kMaxRowBytes / 4) + "\nc\n"},
    {"rows of as many fields as allowed and one more",
     "a\n" + std::string(calc::CsvReader::kMaxRowFields - 1, ',') + "\rb\n" +
         std::string(calc::CsvReader::kMaxRowFields, ',') + "\r\nc\n"},
    {"overlong row between quoted rows", "\"a\"\n" + std::string(calc::CsvReader::kMaxRowBytes + 1, 'x') +
                                              "\n\"b\"\n"},
};

// The parser mode on the whole input is the reference; direct splitting is compared with it whole
// and for each cut set. The parser itself is not run in pieces here.
void ExpectSameAsParser(const std::string& input, const std::vector<std::vector<std::size_t>>& cutSets) {
  const std::string parsed = ReadInPieces(input, {}, calc::PlainLines::kThroughParser);
  EXPECT_EQ(ReadInPieces(input, {}), parsed) << "whole";
  for (const std::vector<std::size_t>& cuts : cutSets) {
    EXPECT_EQ(ReadInPieces(input, cuts), parsed) << "cut at " << ::testing::PrintToString(cuts);
  }
}

// For each small case the cut sets are every single inner offset plus one set holding all of them,
// byte by byte.
TEST(CsvReader, PlainLinesGiveWhatTheParserGives) {
  for (const DifferentialCase& c : kDifferentialCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<std::size_t>> cutSets;
    std::vector<std::size_t> everyByte;
    for (std::size_t cut = 1; cut < c.input.size(); ++cut) {
      cutSets.push_back({cut});
      everyByte.push_back(cut);
    }
    cutSets.push_back(everyByte);
    ExpectSameAsParser(c.input, cutSets);
  }
  // The hand-written kCases transcripts were checked above only with direct splitting; here the
  // parser mode must give them too, so the two modes cannot agree on a wrong result.
  for (const ReaderCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadInPieces(c.input, {}, calc::PlainLines::kThroughParser), c.events);
  }
}

// Cutting these long inputs at every byte would be slow, so six fixed cut sets are used: at the
// start, at 1 << 16, at thirds, in the middle and three cuts near the end. Each set must rise and
// stay within size.
TEST(CsvReader, PlainLinesAtTheLimitsGiveWhatTheParserGives) {
  for (const DifferentialCase& c : kLargeDifferentialCases) {
    SCOPED_TRACE(c.name);
    const std::size_t size = c.input.size();
    ExpectSameAsParser(c.input,
                       {{1}, {2, 3}, {1 << 16}, {size / 3, 2 * size / 3}, {size / 2}, {size - 9, size - 4, size - 1}});
  }
}

// Blanks are not trimmed: " a , b " yields the fields " a " and " b ", printed after the
// recorder's own space. A field counts as quoted only when its first byte is a quote, so a quote
// after a leading blank is out of place.
TEST(CsvReader, BlanksArePartOfTheFields) {
  EXPECT_EQ(ReadInPieces(" a , b \n", {}), "1:  a | b  (LF)\n");
  EXPECT_EQ(ReadInPieces(" \"a\"\n", {}), "1: malformed: a quote is out of place in field 1\n");
}

TEST(CsvReader, RowBeyondTheLimitIsMalformedAndReadingGoesOn) {
  // manyFields holds kMaxRowFields commas, so its row has one field more than allowed, and the
  // later long row has one byte more than kMaxRowBytes. Each is reported on its own line and the
  // following rows keep their line numbers. The last cut, at size − 3, falls between the CR and
  // the LF that end the long row.
  const std::string manyFields(calc::CsvReader::kMaxRowFields, ',');  // one field more than allowed
  const std::string input = "a\n" + manyFields + "\nb\n" + std::string(calc::CsvReader::kMaxRowBytes + 1, 'x') +
                            "\r\nc\n";
  // The limits are written as literals here rather than taken from kMaxRowBytes and kMaxRowFields,
  // so this text has to change together with them.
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

// The first reader throws from OnRow during Feed. The second feeds "a\nb" without throwing,
// because b has no line end and is handed over only by Finish, which then throws. The third throws
// from OnMalformedRow for the misplaced quote in "a"x. Each reader is destroyed in its own scope
// after its throw.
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
