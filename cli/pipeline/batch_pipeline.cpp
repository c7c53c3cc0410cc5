// SPDX-License-Identifier: MIT
#include "pipeline/batch_pipeline.h"

namespace cli {

// At most two batches per job plus two are in use. `current_` is the first of them, which is why
// batchesMade_ starts at 1. The threads start at once and wait on `changed_`.
BatchPipeline::BatchPipeline(unsigned jobs, Step compute, Step write)
    : compute_(std::move(compute)),
      write_(std::move(write)),
      current_(std::make_unique<calc::RowBatch>()),
      batchesAllowed_(2 * std::size_t{jobs} + 2) {
  for (unsigned i = 0; i < jobs; ++i) workers_.emplace_back([this] { ComputeJobs(); });
  writer_ = std::thread([this] { WriteJobs(); });
}

std::unique_ptr<calc::BatchQueue> BatchPipeline::Make(unsigned jobs, Step compute, Step write) {
  // With one job or none, a serial queue runs both steps on the calling thread and starts no
  // thread.
  if (jobs <= 1) return calc::SerialBatchQueue::Make(std::move(compute), std::move(write));
  return std::make_unique<BatchPipeline>(jobs, std::move(compute), std::move(write));
}

// What was handed on is still written, unless a step failed; a failure is not
// reported from here.
BatchPipeline::~BatchPipeline() {
  {
    std::lock_guard lock(mutex_);
    // Setting finishing_ lets the workers end once every job is taken and the writer end once the
    // queue is empty. Unless a step failed, every job handed on is written before the join
    // returns.
    finishing_ = true;
  }
  changed_.notify_all();
  JoinAll();
}

void BatchPipeline::Submit() {
  std::unique_lock lock(mutex_);
  // After a failure, nothing more is queued and `current_` is not handed on.
  if (!stopped_) {
    queue_.push_back({std::move(current_), false, nullptr});
    changed_.notify_all();
    // Blocks until a written batch comes back to `spare_`, the bound leaves room for a new batch,
    // or a failure stops the pipeline.
    changed_.wait(lock, [this] { return !spare_.empty() || batchesMade_ < batchesAllowed_ || stopped_; });
  }
  if (stopped_) {
    lock.unlock();
    RethrowFailure();
  }
  if (spare_.empty()) {
    current_ = std::make_unique<calc::RowBatch>();
    ++batchesMade_;
  } else {
    current_ = std::move(spare_.back());
    spare_.pop_back();
  }
}

void BatchPipeline::Finish() {
  // A partly filled current batch is handed on first; an empty one is not queued.
  if (current_ && !current_->Empty()) Submit();
  {
    std::lock_guard lock(mutex_);
    finishing_ = true;
  }
  changed_.notify_all();
  JoinAll();
  // Rethrows the failure only after every thread has ended.
  if (failure_) std::rethrow_exception(failure_);
}

void BatchPipeline::ComputeJobs() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return nextToCompute_ < queue_.size() || finishing_ || stopped_; });
    if (stopped_ || nextToCompute_ == queue_.size()) return;  // nothing left to take
    // References to a deque's elements survive push_back and the popping of other elements. The
    // writer pops a job only after it is computed, so `job` stays valid while the lock is
    // released.
    Job& job = queue_[nextToCompute_++];  // stays in place until it is written
    lock.unlock();
    try {
      compute_(*job.batch);
    } catch (...) {
      // The exception is kept on the job, so it surfaces only when the writer reaches that job in
      // order.
      job.error = std::current_exception();
    }
    lock.lock();
    job.computed = true;
    changed_.notify_all();
  }
}

void BatchPipeline::WriteJobs() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] {
      return (!queue_.empty() && queue_.front().computed) || (finishing_ && queue_.empty());
    });
    if (queue_.empty()) return;
    if (queue_.front().error) return Stop(queue_.front().error);
    std::unique_ptr<calc::RowBatch> batch = std::move(queue_.front().batch);
    queue_.pop_front();
    // Popping the front shifts every index down by one, so the index of the first untaken job
    // follows it.
    --nextToCompute_;
    lock.unlock();
    try {
      write_(*batch);
    } catch (...) {
      lock.lock();
      return Stop(std::current_exception());
    }
    // Cleared batches go to `spare_`, and Submit reuses them instead of allocating new ones.
    batch->Clear();
    lock.lock();
    spare_.push_back(std::move(batch));
    changed_.notify_all();
  }
}

void BatchPipeline::Stop(std::exception_ptr error) {
  stopped_ = true;
  failure_ = std::move(error);
  changed_.notify_all();
}

void BatchPipeline::JoinAll() {
  // Prevents a second join when Finish has already run before the destructor.
  if (joined_) return;
  joined_ = true;
  for (std::thread& worker : workers_) worker.join();
  writer_.join();
}

void BatchPipeline::RethrowFailure() {
  JoinAll();
  std::rethrow_exception(failure_);
}

}  // namespace cli
