// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "batch/batch_queue.h"
#include "batch/batch_rows.h"

namespace cli {

// Carries filled batches through `compute` on worker threads and `write` on one
// writer thread, in the order they were filled. A fixed number of batches is in
// use at any time, so memory stays bounded however long the input.
//
// An exception in a step stops the pipeline: the batches before the one it came
// from are written, none after, and Submit or Finish rethrows it on the calling
// thread once every thread has ended.
class BatchPipeline final : public calc::BatchQueue {
 public:
  BatchPipeline(unsigned jobs, Step compute, Step write);
  ~BatchPipeline() override;
  BatchPipeline(const BatchPipeline&) = delete;
  BatchPipeline& operator=(const BatchPipeline&) = delete;

  // The pipeline for more than one job, otherwise both steps on the calling thread.
  static std::unique_ptr<calc::BatchQueue> Make(unsigned jobs, Step compute, Step write);

  calc::RowBatch& Current() override { return *current_; }
  // Waits while every batch is in use.
  void Submit() override;
  void Finish() override;

 private:
  struct Job {
    std::unique_ptr<calc::RowBatch> batch;
    bool computed = false;
    std::exception_ptr error;  // from compute
  };

  void ComputeJobs();
  void WriteJobs();
  void Stop(std::exception_ptr error);  // with the mutex held
  void JoinAll();
  void RethrowFailure();

  Step compute_;
  Step write_;
  std::unique_ptr<calc::RowBatch> current_;
  std::size_t batchesAllowed_;
  std::size_t batchesMade_ = 1;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> queue_;          // handed on and not yet written, in order
  std::size_t nextToCompute_ = 0;  // index in queue_ of the first job no worker took
  std::vector<std::unique_ptr<calc::RowBatch>> spare_;
  bool finishing_ = false;
  bool stopped_ = false;         // a step failed: no job is taken or written any more
  std::exception_ptr failure_;   // what stopped it, first in batch order
  bool joined_ = false;
  std::vector<std::thread> workers_;
  std::thread writer_;
};

}  // namespace cli
