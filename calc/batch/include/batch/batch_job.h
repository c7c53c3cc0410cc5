// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "batch/batch_columns.h"
#include "batch/batch_output.h"
#include "batch/batch_planning.h"
#include "batch/batch_queue.h"
#include "batch/csv_reader.h"

namespace calc {

// One batch run: the bytes of a CSV file in, in pieces of any size; every row
// with its sample_size and fault to the output's CSV, warnings and reports to its
// messages. The header comes first; filled batches of rows go through a queue
// that `makeQueue` makes once the header is read. An error that is no arithmetic
// fault (out of memory, say) ends the run with a message; what was written stays.
class BatchJob final : private CsvRowSink {
 public:
  // `planning`: the options for rows whose option columns are absent or empty;
  // `calculation`: what every row computes.
  BatchJob(BatchOutput& output, BatchQueueMaker makeQueue, PlanningOptions planning = {},
           const CalculationDescription& calculation = kSampleSizeCalculation);
  ~BatchJob() override;
  BatchJob(const BatchJob&) = delete;
  BatchJob& operator=(const BatchJob&) = delete;

  void Feed(std::string_view bytes);
  // Hands on the rows read so far, so that the output keeps up with a slow input.
  void Flush();
  // At the end of the input: writes what is left; returns the exit code.
  int Finish();
  // When the input cannot be read on: writes the rows read so far, with no
  // complaint about the end of the input.
  void Abandon();
  // Nothing more is read: the header was refused or an error ended the run.
  bool Ended() const { return ended_; }

 private:
  void OnRow(const CsvRow& row) override;
  void OnMalformedRow(std::int64_t line, std::string_view reason) override;

  void StartWithHeader(const CsvRow& header);
  void AddMalformed(std::int64_t line, std::string_view reason);
  void Refuse(std::int64_t line, std::string_view problem);
  void FinishQueue();
  void Fail(std::exception_ptr error);

  BatchOutput& output_;
  BatchQueueMaker makeQueue_;
  CsvReader reader_;
  BatchColumns columns_;
  BatchPlanning planning_;
  std::size_t planningFaults_ = 0;  // counted by the writing step
  std::string lineEnd_;
  std::unique_ptr<BatchQueue> queue_;  // from the header on
  std::size_t malformedRows_ = 0;
  int exitCode_ = -1;  // set once the run has ended before the end of the input
  bool ended_ = false;
};

}  // namespace calc
