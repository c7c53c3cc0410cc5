// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct csv_parser;

namespace calc {

// One row of CSV as read: its fields, unquoted, and the line it starts on.
struct CsvRow {
  std::int64_t line = 0;  // from 1; a row with a quoted line break spans more lines
  std::span<const std::string_view> fields;
  int terminator = 0;  // '\n', '\r' (also for "\r\n"), or -1 at the end of the input
  // The row as written, without its line break, when it has no quotes: its fields are
  // the text between its commas. Empty for other rows.
  std::string_view text;
};

class CsvRowSink {
 public:
  virtual ~CsvRowSink() = default;
  virtual void OnRow(const CsvRow& row) = 0;
  virtual void OnMalformedRow(std::int64_t line, std::string_view reason) = 0;
};

// Reads CSV as spreadsheets write it (RFC 4180), handing its rows to a sink in
// order. Fields are kept exactly as written: blanks are part of the text. A line
// break ends a row (LF, CR LF or CR) unless it is inside quotes; empty lines are
// skipped. A row with a misplaced quote is malformed: it is reported, and reading
// goes on at the next line. So is a row of more than kMaxRowBytes bytes of text or
// kMaxRowFields fields, which keeps memory bounded. Rows and line numbers do not
// depend on how the input is cut into pieces. An exception from the sink ends the
// reading: it comes out of Feed or Finish once the parser has returned.
//
// Complete lines without quotes, which are most lines of most files, are split at
// their commas directly while the parser is between rows; the parser reads the rest.
// Both give the same rows, lines and faults; kThroughParser, which gives every byte
// to the parser, is there to check that.
enum class PlainLines { kSplitDirectly, kThroughParser };

class CsvReader {
 public:
  static constexpr std::size_t kMaxRowBytes = 1 << 20;
  static constexpr std::size_t kMaxRowFields = 1 << 16;

  explicit CsvReader(CsvRowSink& sink, PlainLines plainLines = PlainLines::kSplitDirectly);
  ~CsvReader();
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  void Feed(std::string_view bytes);
  void Finish();  // at the end of the input

 private:
  static void FieldEnded(void* bytes, std::size_t size, void* reader);
  static void RowEnded(int terminator, void* reader);
  void OnField(std::string_view field);
  void OnRowEnd(int terminator);
  enum class LineKind { kRow, kEmpty, kTooLarge };
  void EndLine(LineKind kind, int terminator, std::string_view text);

  std::string_view Parse(std::string_view bytes, std::size_t count);
  bool AtRowBoundary() const;
  std::string_view ReadPlainLines(std::string_view bytes);

  void StartParser();
  void Consumed(std::string_view bytes);
  void RecoverFromError();
  std::string_view SkipRestOfLine(std::string_view bytes);
  void ClearRow();
  void RethrowSinkError();

  struct ParserDeleter {
    void operator()(csv_parser* parser) const;
  };

  CsvRowSink& sink_;
  PlainLines plainLines_;
  std::unique_ptr<csv_parser, ParserDeleter> parser_;
  int idleParserState_ = 0;  // the parser's state between rows, as csv_init leaves it
  std::string fieldBytes_;
  std::vector<std::size_t> fieldEnds_;
  std::vector<std::string_view> fieldViews_;
  std::int64_t line_ = 1;       // line of what the parser hands over next
  std::int64_t rowLine_ = 1;    // line the current row starts on
  bool afterCarriageReturn_ = false;  // so that the LF of CR LF ends no second line
  bool rowTooLarge_ = false;
  bool skippingLine_ = false;   // after a malformed row, up to its line's end
  // The line of the next byte given to the parser, counted in the bytes, so that
  // reading can go on at the right line after a malformed row.
  std::int64_t inputLine_ = 1;
  bool inputAfterCarriageReturn_ = false;
  std::exception_ptr sinkError_;
};

}  // namespace calc
