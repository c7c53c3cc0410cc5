// SPDX-License-Identifier: MIT
#include "batch/csv_reader.h"

#include <csv.h>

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

std::string TooLarge() {
  return "the row has more than " + std::to_string(CsvReader::kMaxRowBytes) + " bytes or " +
         std::to_string(CsvReader::kMaxRowFields) + " fields";
}

}  // namespace

void CsvReader::ParserDeleter::operator()(csv_parser* parser) const {
  csv_free(parser);
  delete parser;
}

CsvReader::CsvReader(CsvRowSink& sink) : sink_(sink) { StartParser(); }

CsvReader::~CsvReader() = default;

void CsvReader::StartParser() {
  parser_.reset();
  auto parser = std::make_unique<csv_parser>();
  if (csv_init(parser.get(), kParserOptions) != 0) throw std::bad_alloc();
  parser_.reset(parser.release());
  csv_set_space_func(parser_.get(), NoBlankIsSkipped);
  csv_set_realloc_func(parser_.get(), BoundedRealloc);
  csv_set_blk_size(parser_.get(), kFieldBufferStep);
}

void CsvReader::Feed(std::string_view bytes) {
  while (!bytes.empty()) {
    if (skippingLine_) {
      bytes = SkipRestOfLine(bytes);
      continue;
    }
    const std::size_t used = csv_parse(parser_.get(), bytes.data(), bytes.size(), FieldEnded, RowEnded, this);
    RethrowSinkError();
    if (csv_error(parser_.get()) == CSV_SUCCESS) return Consumed(bytes);
    Consumed(bytes.substr(0, used));
    RecoverFromError();
    bytes.remove_prefix(used);
  }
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
  afterCarriageReturn_ = terminator == '\r';
  if (terminator != -1) ++line_;

  if (rowTooLarge_) {
    sink_.OnMalformedRow(rowLine_, TooLarge());
  } else if (!emptyLine) {
    fieldViews_.clear();
    std::size_t begin = 0;
    for (const std::size_t end : fieldEnds_) {
      fieldViews_.emplace_back(fieldBytes_.data() + begin, end - begin);
      begin = end;
    }
    sink_.OnRow({rowLine_, fieldViews_, terminator});
  }
  ClearRow();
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
