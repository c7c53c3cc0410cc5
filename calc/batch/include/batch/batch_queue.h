// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>

#include "batch/batch_rows.h"

namespace calc {

// Carries filled batches through a compute step and then a write step, writing
// them in the order they were filled.
class BatchQueue {
 public:
  using Step = std::function<void(RowBatch&)>;

  virtual ~BatchQueue() = default;
  // The batch being filled.
  virtual RowBatch& Current() = 0;
  // Hands on the current batch; an empty one takes its place. An exception of a
  // step comes out here or in Finish, on the calling thread.
  virtual void Submit() = 0;
  // Hands on what is left and returns once everything is written.
  virtual void Finish() = 0;
};

using BatchQueueMaker = std::function<std::unique_ptr<BatchQueue>(BatchQueue::Step compute,
                                                                  BatchQueue::Step write)>;

// Both steps on the calling thread, one batch at a time.
class SerialBatchQueue final : public BatchQueue {
 public:
  SerialBatchQueue(Step compute, Step write);
  static std::unique_ptr<BatchQueue> Make(Step compute, Step write);

  RowBatch& Current() override { return batch_; }
  void Submit() override;
  void Finish() override;

 private:
  Step compute_;
  Step write_;
  RowBatch batch_;
};

}  // namespace calc
