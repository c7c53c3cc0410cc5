// SPDX-License-Identifier: MIT
#include "cli/batch_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "cli/batch_columns.h"
#include "cli/batch_pipeline.h"
#include "cli/csv_reader.h"
#include "cli/csv_writer.h"
#include "cli/exit_codes.h"

namespace cli {

namespace {

constexpr std::size_t kReadSize = 1 << 20;

unsigned JobCount(unsigned jobs) {
  if (jobs != 0) return jobs;
  return std::max(1u, std::thread::hardware_concurrency());
}

// Takes the rows from the reader: the header first, then the batches.
class BatchSink final : public CsvRowSink {
 public:
  BatchSink(unsigned jobs, std::FILE* out, std::FILE* err) : jobs_(jobs), out_(out), err_(err) {}

  void OnRow(const CsvRow& row) override {
    if (stopped_) return;
    if (!pipeline_) return StartWithHeader(row);
    if (row.fields.size() != columns_.count) {
      return AddMalformed(row.line, std::to_string(row.fields.size()) + " fields where the header has " +
                                        std::to_string(columns_.count));
    }
    pipeline_->Current().AddRow(row.line, row.fields);
    if (pipeline_->Current().Full()) pipeline_->Submit();
  }

  void OnMalformedRow(std::int64_t line, std::string_view reason) override {
    if (stopped_) return;
    if (!pipeline_) return Stop(LineReport(line, "the header row is malformed: " + std::string(reason)));
    AddMalformed(line, reason);
  }

  // Hands on the rows read so far, so that output keeps up with a slow input.
  void Flush() {
    if (pipeline_ && !pipeline_->Current().Empty()) pipeline_->Submit();
  }

  // Returns the exit code.
  int Finish() {
    if (pipeline_) pipeline_->Finish();
    if (!stopped_ && !pipeline_) {
      Stop("the input is empty; it needs a header row naming population, prevalence and max_error");
    }
    if (stopped_) return kExitRejectedInput;
    if (std::fflush(out_) != 0) WriteFailed();
    if (outputFailed_) {
      std::fprintf(err_, "samplesize-calc: cannot write the output: %s\n", std::strerror(writeErrno_));
      return kExitRejectedInput;
    }
    return malformedRows_ == 0 ? kExitSuccess : kExitRejectedInput;
  }

  bool Stopped() const { return stopped_ || outputFailed_; }

 private:
  void StartWithHeader(const CsvRow& header) {
    BatchColumnsOrProblem found = FindBatchColumns(header.fields);
    if (!found.columns) return Stop(LineReport(header.line, found.problem));
    columns_ = *found.columns;
    lineEnd_ = header.terminator == '\r' ? "\r\n" : "\n";

    std::string text;
    AppendCsvFields(text, header.fields);
    text += ",sample_size,fault";
    text += lineEnd_;
    Write(text, out_);
    pipeline_ = std::make_unique<BatchPipeline>(
        jobs_, [this](RowBatch& batch) { batch.Compute(columns_, lineEnd_); },
        [this](RowBatch& batch) {
          Write(batch.Output(), out_);
          if (std::fflush(out_) != 0) WriteFailed();
          Write(batch.Diagnostics(), err_);
        });
  }

  void AddMalformed(std::int64_t line, std::string_view reason) {
    ++malformedRows_;
    pipeline_->Current().AddMalformedRow(line, reason);
    if (pipeline_->Current().Full()) pipeline_->Submit();
  }

  void Write(const std::string& text, std::FILE* stream) {
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) WriteFailed();
  }

  // On the writer thread, or on the reading thread once the writer has finished.
  void WriteFailed() {
    if (!outputFailed_) writeErrno_ = errno;
    outputFailed_ = true;
  }

  static std::string LineReport(std::int64_t line, const std::string& problem) {
    return "line " + std::to_string(line) + ": " + problem;
  }

  void Stop(const std::string& problem) {
    std::fprintf(err_, "samplesize-calc: %s\n", problem.c_str());
    stopped_ = true;
  }

  unsigned jobs_;
  std::FILE* out_;
  std::FILE* err_;
  BatchColumns columns_;
  std::string lineEnd_;
  std::unique_ptr<BatchPipeline> pipeline_;
  std::size_t malformedRows_ = 0;
  bool stopped_ = false;
  std::atomic<bool> outputFailed_ = false;
  int writeErrno_ = 0;
};

// Reads the input to its end (or until the sink stops); false when reading fails.
bool ReadAll(int fd, CsvReader& reader, BatchSink& sink) {
  std::vector<char> buffer(kReadSize);
  while (!sink.Stopped()) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    reader.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    if (static_cast<std::size_t>(got) < buffer.size()) sink.Flush();
  }
  if (!sink.Stopped()) reader.Finish();
  return true;
}

}  // namespace

int RunBatch(const std::string& path, unsigned jobs, std::FILE* out, std::FILE* err) {
  const bool standardInput = path == "-";
  const int fd = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::fprintf(err, "samplesize-calc: cannot open %s: %s\n", path.c_str(), std::strerror(errno));
    return kExitRejectedInput;
  }
  BatchSink sink(JobCount(jobs), out, err);
  CsvReader reader(sink);
  const bool read = ReadAll(fd, reader, sink);
  const int readErrno = errno;
  if (!standardInput) ::close(fd);
  const int exitCode = sink.Finish();
  if (!read) {
    std::fprintf(err, "samplesize-calc: cannot read %s: %s\n", standardInput ? "the standard input" : path.c_str(),
                 std::strerror(readErrno));
    return kExitRejectedInput;
  }
  return exitCode;
}

}  // namespace cli
