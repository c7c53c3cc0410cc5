// SPDX-License-Identifier: MIT
#include "cli/batch_pipeline.h"

namespace cli {

// With 4 jobs at most 10 batches exist; batchesMade_ starts at 1 for current_, and 0 or 1 jobs
// start no threads.
BatchPipeline::BatchPipeline(unsigned jobs, Step compute, Step write)
    : compute_(std::move(compute)),
      write_(std::move(write)),
      current_(std::make_unique<RowBatch>()),
      threaded_(jobs > 1),
      batchesAllowed_(2 * std::size_t{jobs} + 2) {
  if (!threaded_) return;
  for (unsigned i = 0; i < jobs; ++i) workers_.emplace_back([this] { ComputeJobs(); });
  writer_ = std::thread([this] { WriteJobs(); });
}

BatchPipeline::~BatchPipeline() { Finish(); }

void BatchPipeline::Submit() {
  if (!threaded_) {
    compute_(*current_);
    write_(*current_);
    current_->Clear();
    return;
  }
  std::unique_lock lock(mutex_);
  queue_.push_back({std::move(current_), false});
  changed_.notify_all();
  // Waiting here, after the batch is queued, holds the reader back until a written batch is spare
  // or another may be made, which bounds memory.
  changed_.wait(lock, [this] { return !spare_.empty() || batchesMade_ < batchesAllowed_; });
  if (spare_.empty()) {
    current_ = std::make_unique<RowBatch>();
    ++batchesMade_;
  } else {
    current_ = std::move(spare_.back());
    spare_.pop_back();
  }
}

void BatchPipeline::Finish() {
  if (current_ && !current_->Empty()) Submit();
  if (!threaded_) return;
  {
    std::lock_guard lock(mutex_);
    // A second call, such as the destructor after an explicit Finish, returns here instead of
    // joining the threads twice.
    if (finishing_) return;
    finishing_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  writer_.join();
}

void BatchPipeline::ComputeJobs() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return nextToCompute_ < queue_.size() || finishing_; });
    if (nextToCompute_ == queue_.size()) return;  // finishing, and nothing left to take
    // The reference stays valid while unlocked: push_back on a deque keeps references, and the
    // writer pops only a front job already marked computed.
    Job& job = queue_[nextToCompute_++];          // stays in place until it is written
    lock.unlock();
    compute_(*job.batch);
    lock.lock();
    job.computed = true;
    changed_.notify_all();
  }
}

void BatchPipeline::WriteJobs() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] {
      // Only the front job is ever written, so batches come out in submission order even when
      // later ones finish first.
      return (!queue_.empty() && queue_.front().computed) || (finishing_ && queue_.empty());
    });
    if (queue_.empty()) return;
    std::unique_ptr<RowBatch> batch = std::move(queue_.front().batch);
    queue_.pop_front();
    // nextToCompute_ indexes queue_, so removing the front moves it down by one.
    --nextToCompute_;
    lock.unlock();
    write_(*batch);
    batch->Clear();
    lock.lock();
    // The cleared batch goes to spare_ for Submit to reuse, waking a Submit that is waiting for
    // one.
    spare_.push_back(std::move(batch));
    changed_.notify_all();
  }
}

}  // namespace cli
