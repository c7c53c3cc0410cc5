// SPDX-License-Identifier: MIT
#include "batch/batch_session.h"

#include <utility>

#include "batch/batch_job.h"
#include "batch/batch_output.h"

namespace calc {

// Collects the output until it is taken.
class StringBatchOutput final : public BatchOutput {
 public:
  // Appends, so output from several calls builds up until Take.
  void WriteCsv(std::string_view text) override { text_.csv.append(text); }
  void WriteMessages(std::string_view text) override { text_.messages.append(text); }
  // Returns everything collected so far and leaves text_ empty.
  BatchText Take() { return std::exchange(text_, {}); }

 private:
  BatchText text_;
};

// The job writes into output_ and runs each batch serially through SerialBatchQueue.
BatchSession::BatchSession()
    : output_(std::make_unique<StringBatchOutput>()),
      job_(std::make_unique<BatchJob>(*output_, SerialBatchQueue::Make)) {}

BatchSession::~BatchSession() = default;

BatchText BatchSession::Feed(std::string_view bytes) {
  job_->Feed(bytes);
  // Flushing after each feed makes the returned text include every complete row fed so far, not
  // just the full batches.
  job_->Flush();
  return output_->Take();
}

BatchResult BatchSession::Finish() {
  // Finish writes the last batch first, so the text taken next holds all remaining output.
  const int exitCode = job_->Finish();
  BatchText rest = output_->Take();
  return {std::move(rest.csv), std::move(rest.messages), exitCode};
}

}  // namespace calc
