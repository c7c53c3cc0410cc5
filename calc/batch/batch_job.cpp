// SPDX-License-Identifier: MIT
#include "batch/batch_job.h"

#include "batch/csv_writer.h"
#include "calc/exit_codes.h"
#include "calc/messages.h"

namespace calc {

// reader_ gets *this as its row sink, so OnRow and OnMalformedRow are called back from inside Feed
// and Finish. No queue exists until a header row arrives.
BatchJob::BatchJob(BatchOutput& output, BatchQueueMaker makeQueue, PlanningOptions planning,
                   const CalculationDescription& calculation)
    : output_(output), makeQueue_(std::move(makeQueue)), reader_(*this) {
  planning_.calculation = &calculation;
  planning_.options = planning;
}

// A pipeline writes the batches handed on to it before it goes.
BatchJob::~BatchJob() = default;

void BatchJob::Feed(std::string_view bytes) {
  // After Finish, Abandon, Refuse or Fail, further bytes are ignored.
  if (ended_) return;
  try {
    reader_.Feed(bytes);
  } catch (...) {
    // Any exception from reading or from a callback ends the job with the unexpected-error code.
    Fail(std::current_exception());
  }
}

void BatchJob::Flush() {
  // Submits a partly filled batch so that its output is written now. Before the header, or with an
  // empty batch, nothing is done.
  if (ended_ || !queue_ || queue_->Current().Empty()) return;
  try {
    queue_->Submit();
  } catch (...) {
    Fail(std::current_exception());
  }
}

int BatchJob::Finish() {
  if (ended_) return exitCode_;
  try {
    // The reader may still deliver a last row or fault here, and a Refuse ends the job.
    reader_.Finish();
    if (ended_) return exitCode_;
    // No header row ever arrived, so no queue was made.
    if (!queue_) {
      Refuse(0, "the input is empty; it needs a header row naming " + std::string(planning_.calculation->inputs[0]) +
                    ", " + std::string(planning_.calculation->inputs[1]) + " and " +
                    std::string(planning_.calculation->inputs[2]));
      return exitCode_;
    }
    FinishQueue();
  } catch (...) {
    Fail(std::current_exception());
    return exitCode_;
  }
  ended_ = true;
  // Malformed rows and rows whose planning was refused make the result rejected input, even though
  // every row was written.
  exitCode_ = malformedRows_ == 0 && planningFaults_ == 0 ? kExitSuccess : kExitRejectedInput;
  return exitCode_;
}

void BatchJob::Abandon() {
  if (ended_) return;
  try {
    // Batches already read are still finished before the job ends with the read-write failure
    // code.
    if (queue_) FinishQueue();
  } catch (...) {
    Fail(std::current_exception());
    return;
  }
  ended_ = true;
  exitCode_ = kExitReadWriteFailure;
}

void BatchJob::OnRow(const CsvRow& row) {
  if (ended_) return;
  // The first row delivered is the header.
  if (!queue_) return StartWithHeader(row);
  // A row whose field count differs from the header's is reported, not computed. For example, a
  // 4-field header and a 3-field row give "3 fields where the header has 4".
  if (row.fields.size() != columns_.count) {
    return AddMalformed(row.line, std::to_string(row.fields.size()) + " fields where the header has " +
                                      std::to_string(columns_.count));
  }
  RowBatch& batch = queue_->Current();
  batch.AddRow(row.line, row.fields, row.text);
  if (batch.Full()) queue_->Submit();
}

void BatchJob::OnMalformedRow(std::int64_t line, std::string_view reason) {
  if (ended_) return;
  // A fault before any header refuses the whole input.
  if (!queue_) return Refuse(line, "the header row is malformed: " + std::string(reason));
  AddMalformed(line, reason);
}

void BatchJob::StartWithHeader(const CsvRow& header) {
  PlanningColumnsOrProblem planning = FindPlanningColumns(header.fields);
  planning_.columns = planning.columns;
  // Settling needs planning_.columns set just above, and it gives the added columns that
  // FindBatchColumns checks the header against.
  SettleBatchPlanning(planning_);
  BatchColumnsOrProblem found = FindBatchColumns(header.fields, *planning_.calculation, planning_.added);
  if (!found.columns) return Refuse(header.line, found.problem);
  columns_ = *found.columns;
  // The planning problem is checked after the batch columns, so a missing or clashing input column
  // is reported first.
  if (!planning.problem.empty()) return Refuse(header.line, planning.problem);
  // A header ending in CR makes every output line end in CR LF; otherwise LF is used.
  lineEnd_ = header.terminator == '\r' ? "\r\n" : "\n";

  std::string text;
  AppendCsvFields(text, header.fields);
  planning_.added.ForEach([&text](Column column) {
    text += ',';
    text += ColumnName(column);
  });
  text += lineEnd_;
  output_.WriteCsv(text);
  // The compute step reads columns_, planning_ and lineEnd_, so these are set before the queue is
  // made. The write step sums planning faults for Finish's exit code.
  queue_ = makeQueue_([this](RowBatch& batch) { batch.Compute(columns_, planning_, lineEnd_); },
                      [this](RowBatch& batch) {
                        planningFaults_ += batch.PlanningFaults();
                        output_.WriteCsv(batch.Output());
                        output_.WriteMessages(batch.Diagnostics());
                      });
}

void BatchJob::AddMalformed(std::int64_t line, std::string_view reason) {
  // Counted at once, so Finish sees it before the batch's message is written.
  ++malformedRows_;
  RowBatch& batch = queue_->Current();
  batch.AddMalformedRow(line, reason);
  if (batch.Full()) queue_->Submit();
}

// An input that cannot be used: one message (with its line, when it has one) and
// no output.
void BatchJob::Refuse(std::int64_t line, std::string_view problem) {
  std::string message;
  if (line > 0) {
    AppendLineMessage(message, line, problem);
  } else {
    message = MessageLine(problem);
  }
  output_.WriteMessages(message);
  ended_ = true;
  exitCode_ = kExitRejectedInput;
}

void BatchJob::FinishQueue() {
  queue_->Finish();
  queue_.reset();
}

// The queue goes first, so that everything it has written is out before the message.
void BatchJob::Fail(std::exception_ptr error) {
  ended_ = true;
  exitCode_ = kExitUnexpectedError;
  // The queue is destroyed before the message, so its batches come out first.
  queue_.reset();
  output_.WriteMessages(UnexpectedErrorMessage(error));
}

}  // namespace calc
