// SPDX-License-Identifier: MIT
#include "cli/csv_reader.h"

#include <cstdlib>
#include <new>

namespace cli {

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

// Line breaks inside a quoted field: LF, CR LF and CR count once each.
std::int64_t LineBreaks(std::string_view text) {
  std::int64_t breaks = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') ++breaks;
    if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) ++breaks;
  }
  return breaks;
}

std::string TooLarge() {
  return "the row has more than " + std::to_string(CsvReader::kMaxRowBytes) + " bytes or " +
         std::to_string(CsvReader::kMaxRowFields) + " fields";
}

}  // namespace

CsvReader::CsvReader(CsvRowSink& sink) : sink_(sink) { StartParser(); }

CsvReader::~CsvReader() { csv_free(&parser_); }

void CsvReader::StartParser() {
  if (csv_init(&parser_, kParserOptions) != 0) throw std::bad_alloc();
  csv_set_space_func(&parser_, NoBlankIsSkipped);
  csv_set_realloc_func(&parser_, BoundedRealloc);
  csv_set_blk_size(&parser_, kFieldBufferStep);
}

void CsvReader::Feed(std::string_view bytes) {
  while (!bytes.empty()) {
    if (skippingLine_) {
      bytes = SkipRestOfLine(bytes);
      continue;
    }
    const std::size_t used = csv_parse(&parser_, bytes.data(), bytes.size(), FieldEnded, RowEnded, this);
    if (csv_error(&parser_) == CSV_SUCCESS) return;
    RecoverFromError();
    bytes.remove_prefix(used);
  }
}

void CsvReader::Finish() {
  if (skippingLine_) return;
  if (csv_fini(&parser_, FieldEnded, RowEnded, this) != 0) {
    sink_.OnMalformedRow(rowLine_, "a quoted field is not closed at the end of the input");
    ClearRow();
  }
}

void CsvReader::FieldEnded(void* bytes, std::size_t size, void* reader) {
  static_cast<CsvReader*>(reader)->OnField(std::string_view(static_cast<const char*>(bytes), size));
}

void CsvReader::RowEnded(int terminator, void* reader) {
  static_cast<CsvReader*>(reader)->OnRowEnd(terminator);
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

// After a misplaced quote or an overlong field the row is reported, the parser
// starts afresh and reading goes on after the end of the line.
void CsvReader::RecoverFromError() {
  const bool tooLong = csv_error(&parser_) == CSV_ENOMEM || csv_error(&parser_) == CSV_ETOOBIG;
  line_ += LineBreaks(std::string_view(reinterpret_cast<const char*>(parser_.entry_buf), parser_.entry_pos));
  sink_.OnMalformedRow(rowLine_, tooLong ? TooLarge()
                                         : "a quote is out of place in field " +
                                               std::to_string(fieldEnds_.size() + 1));
  ClearRow();
  csv_free(&parser_);
  StartParser();
  skippingLine_ = true;
}

std::string_view CsvReader::SkipRestOfLine(std::string_view bytes) {
  const std::size_t end = bytes.find_first_of("\r\n");
  if (end == std::string_view::npos) return {};
  afterCarriageReturn_ = bytes[end] == '\r';
  ++line_;
  rowLine_ = line_;
  skippingLine_ = false;
  return bytes.substr(end + 1);
}

void CsvReader::ClearRow() {
  fieldBytes_.clear();
  fieldEnds_.clear();
  rowTooLarge_ = false;
}

}  // namespace cli
