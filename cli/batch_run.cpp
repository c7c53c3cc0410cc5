// SPDX-License-Identifier: MIT
#include "batch_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "batch/batch_job.h"
#include "batch/batch_output.h"
#include "calc/exit_codes.h"
#include "calc/messages.h"
#include "pipeline/batch_pipeline.h"

namespace cli {

namespace {

constexpr std::size_t kReadSize = 1 << 20;

unsigned JobCount(unsigned jobs) {
  if (jobs != 0) return jobs;
  return std::max(1u, std::thread::hardware_concurrency());
}

// Standard output and standard error. The CSV is flushed as it is written, so that
// output keeps up with a slow input; the first write that fails is remembered.
class FileBatchOutput final : public calc::BatchOutput {
 public:
  FileBatchOutput(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}

  void WriteCsv(std::string_view text) override {
    Write(text, out_);
    if (std::fflush(out_) != 0) WriteFailed();
  }
  void WriteMessages(std::string_view text) override { Write(text, err_); }

  void Message(const std::string& text) { std::fputs(calc::MessageLine(text).c_str(), err_); }

  // On the writer thread, or on the reading thread once the writer has finished.
  bool Failed() const { return failed_; }
  int FailureErrno() const { return failureErrno_; }

 private:
  void Write(std::string_view text, std::FILE* stream) {
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) WriteFailed();
  }
  void WriteFailed() {
    if (!failed_) failureErrno_ = errno;
    failed_ = true;
  }

  std::FILE* out_;
  std::FILE* err_;
  std::atomic<bool> failed_ = false;
  int failureErrno_ = 0;
};

// Reads the input to its end (or until the job ends); false when reading fails.
bool ReadAll(int fd, calc::BatchJob& job, const FileBatchOutput& output) {
  std::vector<char> buffer(kReadSize);
  while (!job.Ended() && !output.Failed()) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    job.Feed(std::string_view(buffer.data(), static_cast<std::size_t>(got)));
    if (static_cast<std::size_t>(got) < buffer.size()) job.Flush();
  }
  return true;
}

}  // namespace

int RunBatch(const std::string& path, unsigned jobs, const calc::CalculationDescription& calculation,
             const calc::PlanningOptions& planning, std::FILE* out,
             std::FILE* err) {
  const bool standardInput = path == "-";
  const std::string name = standardInput ? "the standard input" : path;
  const int fd = standardInput ? STDIN_FILENO : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::fputs(calc::MessageLine("cannot open " + path + ": " + std::strerror(errno)).c_str(), err);
    return calc::kExitReadWriteFailure;
  }
  FileBatchOutput output(out, err);
  calc::BatchJob job(output, [jobs = JobCount(jobs)](calc::BatchQueue::Step compute, calc::BatchQueue::Step write) {
    return BatchPipeline::Make(jobs, std::move(compute), std::move(write));
  }, planning, calculation);
  const bool read = ReadAll(fd, job, output);
  const int readErrno = errno;
  if (!standardInput) ::close(fd);

  // Once reading has stopped short, the rows read so far are written and the end
  // of the input is not judged.
  int exitCode = calc::kExitReadWriteFailure;
  if (read && !output.Failed()) {
    exitCode = job.Finish();
  } else {
    job.Abandon();
  }
  if (std::fflush(out) != 0 || output.Failed()) {
    output.Message(std::string("cannot write the output: ") +
                   std::strerror(output.Failed() ? output.FailureErrno() : errno));
    exitCode = calc::kExitReadWriteFailure;
  }
  if (!read) output.Message("cannot read " + name + ": " + std::strerror(readErrno));
  return exitCode;
}

}  // namespace cli
