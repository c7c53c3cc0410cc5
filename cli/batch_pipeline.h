// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "cli/batch_rows.h"

namespace cli {

// Carries filled batches through `compute` on worker threads and `write` on one
// writer thread, in the order they were filled. A fixed number of batches is in
// use at any time, so memory stays bounded however long the input. With one job
// both steps run on the calling thread.
class BatchPipeline {
 public:
  using Step = std::function<void(RowBatch&)>;

  BatchPipeline(unsigned jobs, Step compute, Step write);
  ~BatchPipeline();
  BatchPipeline(const BatchPipeline&) = delete;
  BatchPipeline& operator=(const BatchPipeline&) = delete;

  RowBatch& Current() { return *current_; }
  // Hands on the current batch; an empty one takes its place. Waits while every
  // batch is in use.
  void Submit();
  // Hands on what is left and waits until everything is written.
  void Finish();

 private:
  struct Job {
    std::unique_ptr<RowBatch> batch;
    bool computed = false;
  };

  void ComputeJobs();
  void WriteJobs();

  Step compute_;
  Step write_;
  std::unique_ptr<RowBatch> current_;
  bool threaded_;
  std::size_t batchesAllowed_;
  std::size_t batchesMade_ = 1;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> queue_;          // handed on and not yet written, in order
  std::size_t nextToCompute_ = 0;  // index in queue_ of the first job no worker took
  std::vector<std::unique_ptr<RowBatch>> spare_;
  bool finishing_ = false;
  std::vector<std::thread> workers_;
  std::thread writer_;
};

}  // namespace cli
