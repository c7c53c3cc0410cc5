// SPDX-License-Identifier: MIT
#include "batch/batch_queue.h"

namespace calc {

SerialBatchQueue::SerialBatchQueue(Step compute, Step write)
    : compute_(std::move(compute)), write_(std::move(write)) {}

std::unique_ptr<BatchQueue> SerialBatchQueue::Make(Step compute, Step write) {
  return std::make_unique<SerialBatchQueue>(std::move(compute), std::move(write));
}

// The current batch is computed and written at once in the caller's thread, then cleared for the
// next rows.
void SerialBatchQueue::Submit() {
  compute_(batch_);
  write_(batch_);
  batch_.Clear();
}

void SerialBatchQueue::Finish() {
  // An empty batch is neither computed nor written.
  if (!batch_.Empty()) Submit();
}

}  // namespace calc
