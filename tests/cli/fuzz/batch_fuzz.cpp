// SPDX-License-Identifier: MIT
// libFuzzer target for the whole batch path: bytes in, CSV and messages out, as
// `samplesize-calc --batch` gives them (BatchSession). Properties checked on every
// input, against a reading of the input by the documented CSV rules that shares no
// code with the reader:
// - no crash, no memory error or undefined behaviour (ASan, UBSan), no hang and no
//   unbounded memory (libFuzzer's -timeout and -rss_limit_mb);
// - the input in pieces gives the same bytes as the input in one piece;
// - a header that cannot be used gives no output, one message and exit code 1;
// - otherwise every record after the header is either one output row, in order, or
//   one malformed-row message with the line it starts on, and the exit code is 1
//   exactly when a row was malformed or a row's value or combination was refused
//   (a fault without a full stop);
// - an output row read back is the input record's fields unchanged and the added
//   columns that the header's names call for (invite with response_rate, the cluster
//   columns with icc, cluster_size, cluster_cv or clusters, effective_sample_size with
//   method): a sample size (empty, "ERROR" or a whole number), numbers or empty cells,
//   and a fault (empty, a message with its full stop, or a refused value's message);
//   on an "ERROR" or fault row every added cell but sample_size and fault is empty.
// And of the reader on its own: with complete lines without quotes split directly, it
// hands over the same rows (line, fields, terminator) and malformed rows (line, reason)
// as with every byte given to the parser, for the input whole and in pieces; a row's
// text, when it comes with one, is its fields between commas.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_session.h"
#include "batch/csv_reader.h"

namespace {

constexpr std::string_view kPrefix = "samplesize-calc: ";
constexpr std::size_t kMaxRowFields = 1 << 16;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "batch property broken: %s\n", what);
  std::abort();
}

void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

struct Record {
  std::int64_t line = 0;
  std::vector<std::string> fields;
  bool malformed = false;
};

// Reads CSV by the rules the program documents: a line break is LF, CR LF or CR,
// inside quotes too; empty lines are skipped; a field is quoted when it starts with
// a quote, and a closing quote is followed by a comma, a line break or the end; any
// other quote makes the record malformed, and reading goes on after the line the
// quote is on.
class RecordReader {
 public:
  explicit RecordReader(std::string_view text) : text_(text) {}

  std::vector<Record> ReadAll() {
    std::vector<Record> records;
    while (at_ < text_.size()) {
      if (AtBreak()) {
        SkipBreak();
        continue;
      }
      records.push_back(ReadRecord());
    }
    return records;
  }

 private:
  bool AtBreak() const { return text_[at_] == '\r' || text_[at_] == '\n'; }

  void SkipBreak() {
    at_ += text_[at_] == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n' ? 2 : 1;
    ++line_;
  }

  Record Malformed(Record record) {
    while (at_ < text_.size() && !AtBreak()) ++at_;
    if (at_ < text_.size()) SkipBreak();
    record.malformed = true;
    return record;
  }

  Record ReadRecord() {
    Record record;
    record.line = line_;
    for (;;) {
      std::string field;
      if (text_[at_] == '"') {
        ++at_;
        if (!ReadQuoted(field)) {
          record.malformed = true;  // not closed at the end of the input
          return record;
        }
        if (at_ < text_.size() && text_[at_] != ',' && !AtBreak()) return Malformed(record);
      } else {
        for (; at_ < text_.size() && text_[at_] != ',' && !AtBreak(); ++at_) {
          if (text_[at_] == '"') return Malformed(record);
          field += text_[at_];
        }
      }
      record.fields.push_back(std::move(field));
      if (at_ < text_.size() && text_[at_] == ',') {
        ++at_;
        if (at_ == text_.size()) record.fields.emplace_back();  // a comma at the very end
        if (at_ < text_.size()) continue;
      } else if (at_ < text_.size()) {
        SkipBreak();
      }
      if (record.fields.size() > kMaxRowFields) record.malformed = true;
      return record;
    }
  }

  // After the opening quote, up to and past the closing one; false when none.
  bool ReadQuoted(std::string& field) {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '"') {
        if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
          field += '"';
          at_ += 2;
          continue;
        }
        ++at_;
        return true;
      }
      if (c == '\n' || (c == '\r' && (at_ + 1 == text_.size() || text_[at_ + 1] != '\n'))) ++line_;
      field += c;
      ++at_;
    }
    return false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::int64_t line_ = 1;
};

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    Check(end != std::string_view::npos, "a message without its line break");
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The line number of `samplesize-calc: line N: <kind>...`, or -1 for another message.
std::int64_t LineOf(std::string_view message, std::string_view kind) {
  constexpr std::string_view kLine = "line ";
  if (!message.starts_with(kLine)) return -1;
  message.remove_prefix(kLine.size());
  const std::size_t colon = message.find(": ");
  if (colon == std::string_view::npos || !message.substr(colon + 2).starts_with(kind)) return -1;
  return std::strtoll(std::string(message.substr(0, colon)).c_str(), nullptr, 10);
}

// At most 10 characters of a whole number: "-" for a negative one, then digits.
bool IsSampleSize(std::string_view text) {
  if (text.empty() || text == "ERROR") return true;
  if (text.size() > 10) return false;
  if (text.front() == '-') text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Pieces of 1 to 64 bytes, their sizes drawn from `seed`.
template <typename Use>
void ForEachPiece(std::string_view input, std::size_t seed, Use use) {
  while (!input.empty()) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    const std::size_t piece = std::min(input.size(), std::size_t{1} + (seed >> 58));
    use(input.substr(0, piece));
    input.remove_prefix(piece);
  }
}

calc::BatchResult RunInPieces(std::string_view input, std::size_t seed) {
  calc::BatchSession session;
  calc::BatchResult all;
  ForEachPiece(input, seed, [&](std::string_view piece) {
    const calc::BatchText text = session.Feed(piece);
    all.csv += text.csv;
    all.messages += text.messages;
  });
  calc::BatchResult rest = session.Finish();
  all.csv += rest.csv;
  all.messages += rest.messages;
  all.exitCode = rest.exitCode;
  return all;
}

// What a reader hands over, written down without ambiguity: each field with its size.
class ReaderEvents final : public calc::CsvRowSink {
 public:
  void OnRow(const calc::CsvRow& row) override {
    text += "row " + std::to_string(row.line) + " " + std::to_string(row.terminator);
    std::string joined;
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
      text += " " + std::to_string(row.fields[i].size()) + ":";
      text += row.fields[i];
      if (i != 0) joined += ',';
      joined += row.fields[i];
    }
    text += "\n";
    Check(row.text.empty() || row.text == joined, "a row's text is other than its fields between commas");
  }
  void OnMalformedRow(std::int64_t line, std::string_view reason) override {
    text += "malformed " + std::to_string(line) + " " + std::string(reason) + "\n";
  }
  std::string text;
};

// The reader's events for the input whole (`inPieces` false) or in pieces from `seed`.
std::string ReadEvents(std::string_view input, calc::PlainLines plainLines, bool inPieces, std::size_t seed) {
  ReaderEvents events;
  calc::CsvReader reader(events, plainLines);
  if (inPieces) {
    ForEachPiece(input, seed, [&reader](std::string_view piece) { reader.Feed(piece); });
  } else {
    reader.Feed(input);
  }
  reader.Finish();
  return std::move(events.text);
}

void CheckPlainLinesAgainstParser(std::string_view input) {
  const std::string parsed = ReadEvents(input, calc::PlainLines::kThroughParser, false, 0);
  Check(ReadEvents(input, calc::PlainLines::kSplitDirectly, false, 0) == parsed,
        "plain lines split directly give other rows than the parser, for the input whole");
  Check(ReadEvents(input, calc::PlainLines::kSplitDirectly, true, input.size() + 1) == parsed,
        "plain lines split directly give other rows than the parser, for the input in pieces");
  Check(ReadEvents(input, calc::PlainLines::kThroughParser, true, input.size() + 2) == parsed,
        "the parser gives other rows for the input in pieces");
}

void CheckRefused(const calc::BatchResult& result, const std::vector<Record>& records) {
  const std::vector<std::string_view> messages = Lines(result.messages);
  Check(messages.size() == 1 && messages[0].starts_with(kPrefix), "a refused input gives one message");
  Check(result.exitCode == 1, "a refused input exits with 1");
  const std::string_view message = messages[0].substr(kPrefix.size());
  if (records.empty()) {
    Check(message.starts_with("the input is empty"), "an input without records is empty");
  } else {
    Check(LineOf(message, "") == records[0].line, "the refused header's line");
    Check(!records[0].malformed || LineOf(message, "the header row is malformed") == records[0].line,
          "a malformed header is reported as such");
  }
}

// A header field as a column name: blanks around it dropped, and in the first field a
// byte-order mark before it.
std::string_view ColumnName(std::string_view field, bool first) {
  if (first && field.starts_with("\xEF\xBB\xBF")) field.remove_prefix(3);
  const std::size_t begin = field.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  return field.substr(begin, field.find_last_not_of(" \t") - begin + 1);
}

// The columns that a header's names make the output add, in their order.
std::vector<std::string> AddedColumns(const std::vector<std::string>& header) {
  const auto has = [&header](std::string_view name) {
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (ColumnName(header[i], i == 0) == name) return true;
    }
    return false;
  };
  const bool icc = has("icc") || has("cluster_size") || has("cluster_cv");
  const bool clusters = has("clusters");
  std::vector<std::string> added;
  if (has("method")) added.emplace_back("effective_sample_size");
  if (icc) added.emplace_back("computed_design_effect");
  added.emplace_back("sample_size");
  if (icc) added.emplace_back("clusters_needed");
  if (clusters) added.emplace_back("per_cluster");
  if (icc || clusters) added.emplace_back("total");
  if (has("response_rate")) added.emplace_back("invite");
  added.emplace_back("fault");
  return added;
}

bool IsNumberOrEmpty(std::string_view text) {
  return text.find_first_not_of("0123456789.-") == std::string_view::npos && text.size() <= 24;
}

// Checks one output row's added cells; true when its fault is a refused value's.
bool CheckAddedCells(const std::vector<std::string>& cells, const std::vector<std::string>& names) {
  const std::size_t sampleSize = static_cast<std::size_t>(
      std::find(names.begin(), names.end(), "sample_size") - names.begin());
  Check(IsSampleSize(cells[sampleSize]), "sample_size is empty, ERROR or a whole number");
  const std::string& fault = cells.back();
  const bool stopped = !fault.empty() || cells[sampleSize] == "ERROR";
  for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
    if (i == sampleSize) continue;
    Check(IsNumberOrEmpty(cells[i]), "an added cell is a number or empty");
    Check(!stopped || cells[i].empty(), "an ERROR or fault row has no cells but sample_size and fault");
  }
  return !fault.empty() && fault.back() != '.';
}

void CheckRows(const calc::BatchResult& result, const std::vector<Record>& records) {
  const Record& header = records.front();
  Check(!header.malformed, "output after a malformed header");
  const std::vector<Record> output = RecordReader(result.csv).ReadAll();
  Check(!output.empty() && !output[0].malformed, "the output starts with its header");
  const std::vector<std::string> added = AddedColumns(header.fields);
  std::vector<std::string> outputHeader = header.fields;
  outputHeader.insert(outputHeader.end(), added.begin(), added.end());
  Check(output[0].fields == outputHeader, "the output header is the input header and the added columns");

  std::vector<std::int64_t> malformedLines;
  bool refused = false;
  std::size_t row = 1;
  for (std::size_t i = 1; i < records.size(); ++i) {
    const Record& record = records[i];
    if (record.malformed || record.fields.size() != header.fields.size()) {
      malformedLines.push_back(record.line);
      continue;
    }
    Check(row < output.size(), "a good record without its output row");
    const Record& written = output[row++];
    Check(!written.malformed && written.fields.size() == record.fields.size() + added.size(), "an output row's fields");
    Check(std::equal(record.fields.begin(), record.fields.end(), written.fields.begin()),
          "an output row gives back the input fields unchanged");
    const std::vector<std::string> cells(written.fields.begin() + static_cast<std::ptrdiff_t>(record.fields.size()),
                                         written.fields.end());
    refused = CheckAddedCells(cells, added) || refused;
  }
  Check(row == output.size(), "an output row without its input record");

  std::vector<std::int64_t> reported;
  for (const std::string_view message : Lines(result.messages)) {
    Check(message.starts_with(kPrefix), "a message without the program's name");
    const std::int64_t line = LineOf(message.substr(kPrefix.size()), "malformed row: ");
    if (line >= 0) {
      reported.push_back(line);
    } else {
      Check(LineOf(message.substr(kPrefix.size()), "warning: design_effect ") > 0, "an unexpected message");
    }
  }
  Check(reported == malformedLines, "one malformed-row message for each bad record, with its line");
  Check(result.exitCode == (malformedLines.empty() && !refused ? 0 : 1),
        "exit code 1 exactly when a row was malformed or refused");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CheckPlainLinesAgainstParser(input);

  calc::BatchSession session;
  calc::BatchText first = session.Feed(input);
  calc::BatchResult whole = session.Finish();
  whole.csv.insert(0, first.csv);
  whole.messages.insert(0, first.messages);

  const calc::BatchResult pieces = RunInPieces(input, size);
  Check(pieces.csv == whole.csv && pieces.messages == whole.messages && pieces.exitCode == whole.exitCode,
        "the input in pieces gives other output than in one piece");

  const std::vector<Record> records = RecordReader(input).ReadAll();
  if (whole.csv.empty()) {
    CheckRefused(whole, records);
  } else {
    CheckRows(whole, records);
  }
  return 0;
}
