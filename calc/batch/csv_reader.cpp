// SPDX-License-Identifier: MIT
#include "batch/csv_reader.h"

#include <csv.h>

#include "batch/csv_plain_line.h"

#include <cstdlib>
#include <new>

namespace calc {

namespace {

constexpr unsigned char kParserOptions = CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL;
// The parser's field buffer grows by this much at a time, so a long field is not
// copied over and over.
constexpr std::size_t kFieldBufferStep = 1 << 16;

// Blanks are part of a field's text, as in the dialog's boxes.
int NoBlankIsSkipped(unsigned char) { return 0; }

// The parser's field buffer may not grow beyond the longest row we accept.
void* BoundedRealloc(void* buffer, std::size_t size) {
  if (size > CsvReader::kMaxRowBytes + 1024) return nullptr;
  return std::realloc(buffer, size);
}

// Line breaks in a field: LF, CR LF and CR count once each. A plain loop: most
// fields are a few bytes long.
std::int64_t LineBreaks(std::string_view text) {
  std::int64_t breaks = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') ++breaks;
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) ++breaks;
  }
  return breaks;
}

// How often `c` is in `bytes`. A 32-bit count over blocks vectorises with less
// widening than std::count's.
std::int64_t Occurrences(std::string_view bytes, char c) {
  constexpr std::size_t kBlock = std::size_t{1} << 30;
  std::int64_t total = 0;
  for (std::size_t begin = 0; begin < bytes.size(); begin += kBlock) {
    std::uint32_t count = 0;
    for (const char byte : bytes.substr(begin, kBlock)) count += byte == c ? 1 : 0;
    total += count;
  }
  return total;
}

// The same in a piece of the input. `afterCarriageReturn` says whether the input
// before it ended in CR, and is updated for the piece after.
std::int64_t LineBreaks(std::string_view bytes, bool& afterCarriageReturn) {
  if (bytes.empty()) return 0;
  std::int64_t breaks = Occurrences(bytes, '\n');
  if (afterCarriageReturn && bytes.front() == '\n') --breaks;
  for (std::size_t at = bytes.find('\r'); at != std::string_view::npos; at = bytes.find('\r', at + 1)) {
    if (at + 1 == bytes.size() || bytes[at + 1] != '\n') ++breaks;
  }
  afterCarriageReturn = bytes.back() == '\r';
  return breaks;
}

// The bytes up to and including the first line break, or all of them.
std::size_t ThroughFirstLineBreak(std::string_view bytes) {
  const std::size_t end = bytes.find_first_of("\r\n");
  return end == std::string_view::npos ? bytes.size() : end + 1;
}

std::string TooLarge() {
  return "the row has more than " + std::to_string(CsvReader::kMaxRowBytes) + " bytes or " +
         std::to_string(CsvReader::kMaxRowFields) + " fields";
}

}  // namespace

void CsvReader::ParserDeleter::operator()(csv_parser* parser) const {
  csv_free(parser);
  delete parser;
}

CsvReader::CsvReader(CsvRowSink& sink, PlainLines plainLines) : sink_(sink), plainLines_(plainLines) {
  StartParser();
}

CsvReader::~CsvReader() = default;

void CsvReader::StartParser() {
  parser_.reset();
  auto parser = std::make_unique<csv_parser>();
  if (csv_init(parser.get(), kParserOptions) != 0) throw std::bad_alloc();
  idleParserState_ = parser->pstate;
  parser_.reset(parser.release());
  csv_set_space_func(parser_.get(), NoBlankIsSkipped);
  csv_set_realloc_func(parser_.get(), BoundedRealloc);
  csv_set_blk_size(parser_.get(), kFieldBufferStep);
}

void CsvReader::Feed(std::string_view bytes) {
  const bool direct = plainLines_ == PlainLines::kSplitDirectly;
  while (!bytes.empty()) {
    if (skippingLine_) {
      bytes = SkipRestOfLine(bytes);
      continue;
    }
    if (direct && AtRowBoundary()) {
      bytes = ReadPlainLines(bytes);
      if (bytes.empty()) return;
    }
    // Beside plain lines the parser gets a line at a time, so that the plain lines
    // after it are split directly again.
    bytes = Parse(bytes, direct ? ThroughFirstLineBreak(bytes) : bytes.size());
  }
}

// The parser on the first `count` bytes; gives the bytes it has not read.
std::string_view CsvReader::Parse(std::string_view bytes, std::size_t count) {
  const std::string_view piece = bytes.substr(0, count);
  const std::size_t used = csv_parse(parser_.get(), piece.data(), piece.size(), FieldEnded, RowEnded, this);
  RethrowSinkError();
  if (csv_error(parser_.get()) == CSV_SUCCESS) {
    Consumed(piece);
    return bytes.substr(piece.size());
  }
  Consumed(piece.substr(0, used));
  RecoverFromError();
  return bytes.substr(used);
}

bool CsvReader::AtRowBoundary() const {
  return parser_->pstate == idleParserState_ && parser_->entry_pos == 0 && fieldEnds_.empty() && !rowTooLarge_;
}

// Complete lines without quotes, up to the first other one; gives the bytes after
// them. Rows, lines and faults come out as the parser's would.
std::string_view CsvReader::ReadPlainLines(std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    if (afterCarriageReturn_ && bytes[at] == '\n') {  // the second half of CR LF
      afterCarriageReturn_ = false;
      ++at;
      continue;
    }
    const PlainLine line = SplitPlainLine(bytes.substr(at), kMaxRowFields, fieldViews_);
    if (line.size == 0) break;
    const std::string_view text = bytes.substr(at, line.size - 1);
    at += line.size;
    const std::size_t textBytes = line.size - 1 - (fieldViews_.empty() ? 0 : fieldViews_.size() - 1);
    const bool tooLarge = fieldViews_.size() > kMaxRowFields || textBytes > kMaxRowBytes;
    EndLine(tooLarge ? LineKind::kTooLarge : fieldViews_.empty() ? LineKind::kEmpty : LineKind::kRow,
            line.terminator, text);
  }
  // Between rows the input's line is the reader's: a plain line has no line break but
  // its end, so counting the bytes again is not needed.
  inputLine_ = line_;
  inputAfterCarriageReturn_ = afterCarriageReturn_;
  return bytes.substr(at);
}

void CsvReader::Finish() {
  if (skippingLine_) return;
  const int failed = csv_fini(parser_.get(), FieldEnded, RowEnded, this);
  RethrowSinkError();
  if (failed != 0) {
    sink_.OnMalformedRow(rowLine_, "a quoted field is not closed at the end of the input");
    ClearRow();
  }
}

void CsvReader::FieldEnded(void* bytes, std::size_t size, void* data) {
  auto* reader = static_cast<CsvReader*>(data);
  if (reader->sinkError_) return;
  try {
    reader->OnField(std::string_view(static_cast<const char*>(bytes), size));
  } catch (...) {
    reader->sinkError_ = std::current_exception();
  }
}

void CsvReader::RowEnded(int terminator, void* data) {
  auto* reader = static_cast<CsvReader*>(data);
  if (reader->sinkError_) return;
  try {
    reader->OnRowEnd(terminator);
  } catch (...) {
    reader->sinkError_ = std::current_exception();
  }
}

void CsvReader::OnField(std::string_view field) {
  line_ += LineBreaks(field);
  afterCarriageReturn_ = false;
  if (rowTooLarge_ || fieldEnds_.size() == kMaxRowFields ||
      fieldBytes_.size() + field.size() > kMaxRowBytes) {
    rowTooLarge_ = true;
    return;
  }
  fieldBytes_.append(field);
  fieldEnds_.push_back(fieldBytes_.size());
}

void CsvReader::OnRowEnd(int terminator) {
  const bool emptyLine = fieldEnds_.empty() && !rowTooLarge_;
  if (terminator == '\n' && afterCarriageReturn_ && emptyLine) {
    afterCarriageReturn_ = false;  // the second half of CR LF
    return;
  }
  if (!emptyLine && !rowTooLarge_) {
    fieldViews_.clear();
    std::size_t begin = 0;
    for (const std::size_t end : fieldEnds_) {
      fieldViews_.emplace_back(fieldBytes_.data() + begin, end - begin);
      begin = end;
    }
  }
  EndLine(rowTooLarge_ ? LineKind::kTooLarge : emptyLine ? LineKind::kEmpty : LineKind::kRow, terminator, {});
  ClearRow();
}

// A row (its fields in fieldViews_; `text` as CsvRow has it), an empty line or a row
// too large to keep has ended.
void CsvReader::EndLine(LineKind kind, int terminator, std::string_view text) {
  afterCarriageReturn_ = terminator == '\r';
  if (terminator != -1) ++line_;
  if (kind == LineKind::kTooLarge) {
    sink_.OnMalformedRow(rowLine_, TooLarge());
  } else if (kind == LineKind::kRow) {
    sink_.OnRow({rowLine_, fieldViews_, terminator, text});
  }
  rowLine_ = line_;
}

void CsvReader::Consumed(std::string_view bytes) { inputLine_ += LineBreaks(bytes, inputAfterCarriageReturn_); }

// After a misplaced quote or an overlong field the row is reported, the parser
// starts afresh and reading goes on after the end of the line the fault is on.
void CsvReader::RecoverFromError() {
  const int error = csv_error(parser_.get());
  const bool tooLong = error == CSV_ENOMEM || error == CSV_ETOOBIG;
  line_ = inputLine_;
  sink_.OnMalformedRow(rowLine_, tooLong ? TooLarge()
                                         : "a quote is out of place in field " +
                                               std::to_string(fieldEnds_.size() + 1));
  ClearRow();
  StartParser();
  skippingLine_ = true;
}

std::string_view CsvReader::SkipRestOfLine(std::string_view bytes) {
  const std::size_t end = bytes.find_first_of("\r\n");
  if (end == std::string_view::npos) {
    Consumed(bytes);
    return {};
  }
  Consumed(bytes.substr(0, end + 1));
  afterCarriageReturn_ = bytes[end] == '\r';
  line_ = inputLine_;
  rowLine_ = line_;
  skippingLine_ = false;
  return bytes.substr(end + 1);
}

void CsvReader::ClearRow() {
  fieldBytes_.clear();
  fieldEnds_.clear();
  rowTooLarge_ = false;
}

void CsvReader::RethrowSinkError() {
  if (sinkError_) std::rethrow_exception(sinkError_);
}

}  // namespace calc
