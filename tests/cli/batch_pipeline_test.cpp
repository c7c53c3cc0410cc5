// SPDX-License-Identifier: MIT
// The batch pipeline and a batch run when a step throws something that is no
// arithmetic fault: the exception reaches the reading thread, the batches before
// it are written, none after, and the run ends with a message and exit code 1.
#include "pipeline/batch_pipeline.h"

#include <gtest/gtest.h>

#include <array>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "batch/batch_job.h"
#include "batch/batch_output.h"

namespace cli_test {
namespace {

// Rows of four fields: an id, then the population, prevalence and maximum error.
const calc::BatchColumns kColumns{4, 1, 2, 3, std::nullopt};

void AddRow(calc::RowBatch& batch, int id) {
  const std::string idText = std::to_string(id);
  const std::array<std::string_view, 4> fields = {idText, "5000", "2", "0.5"};
  batch.AddRow(id + 2, fields);
}

int FirstId(const calc::RowBatch& batch) { return std::stoi(batch.Output()); }

struct FailureCase {
  unsigned jobs;
  bool inCompute;  // otherwise in the write step
};

const std::vector<FailureCase> kFailures = {{1, true}, {1, false}, {3, true}, {3, false}, {8, true}};

TEST(BatchPipeline, StepThatThrowsStopsItAfterTheBatchesBefore) {
  constexpr int kBatches = 40;
  constexpr int kFailing = 17;
  for (const FailureCase& failure : kFailures) {
    for (int round = 0; round < 10; ++round) {  // the threads meet in other orders
      SCOPED_TRACE(testing::Message() << failure.jobs << " jobs, in " << (failure.inCompute ? "compute" : "write")
                                      << ", round " << round);
      std::vector<int> written;
      std::string caught;
      try {
        const auto queue = cli::BatchPipeline::Make(
            failure.jobs,
            [&](calc::RowBatch& batch) {
              batch.Compute(kColumns, "\n");
              if (failure.inCompute && FirstId(batch) == kFailing) throw std::runtime_error("injected");
            },
            [&](calc::RowBatch& batch) {
              if (!failure.inCompute && FirstId(batch) == kFailing) throw std::runtime_error("injected");
              written.push_back(FirstId(batch));
            });
        for (int id = 0; id < kBatches; ++id) {
          AddRow(queue->Current(), id);
          queue->Submit();
        }
        queue->Finish();
      } catch (const std::runtime_error& error) {
        caught = error.what();
      }
      EXPECT_EQ(caught, "injected");
      std::vector<int> before(kFailing);
      for (int id = 0; id < kFailing; ++id) before[static_cast<std::size_t>(id)] = id;
      EXPECT_EQ(written, before);
    }
  }
}

class RecordingOutput final : public calc::BatchOutput {
 public:
  void WriteCsv(std::string_view text) override { csv.append(text); }
  void WriteMessages(std::string_view text) override { messages.append(text); }
  std::string csv;
  std::string messages;
};

TEST(BatchPipeline, RunEndsWithAMessageAndTheOutputSoFar) {
  constexpr int kRows = 3 * static_cast<int>(calc::RowBatch::kRowsPerBatch) + 10;
  constexpr int kFailingRow = static_cast<int>(calc::RowBatch::kRowsPerBatch) + 7;  // in the second batch
  std::string input = "id,population,prevalence,max_error\n";
  std::string before = "id,population,prevalence,max_error,sample_size,fault\n";
  for (int row = 0; row < kRows; ++row) {
    const std::string text = std::to_string(row) + ",5000,2,0.5";
    input += text + "\n";
    if (row < static_cast<int>(calc::RowBatch::kRowsPerBatch)) before += text + ",1880,\n";
  }
  std::string failingText = "\n";  // one string at a time: GCC 12 warns wrongly about "\n" + ...
  failingText += std::to_string(kFailingRow) + ",5000,2,0.5,1880,";

  for (const FailureCase& failure : kFailures) {
    SCOPED_TRACE(testing::Message() << failure.jobs << " jobs, in " << (failure.inCompute ? "compute" : "write"));
    RecordingOutput output;
    calc::BatchJob job(output, [&](calc::BatchQueue::Step compute, calc::BatchQueue::Step write) {
      const bool inCompute = failure.inCompute;
      const auto failing = [&failingText](const calc::RowBatch& batch) {
        return batch.Output().find(failingText) != std::string::npos;
      };
      return cli::BatchPipeline::Make(
          failure.jobs,
          [compute, inCompute, failing](calc::RowBatch& batch) {
            compute(batch);
            if (inCompute && failing(batch)) throw std::bad_alloc();
          },
          [write, inCompute, failing](calc::RowBatch& batch) {
            if (!inCompute && failing(batch)) throw std::length_error("too long");
            write(batch);
          });
    });
    job.Feed(input);
    EXPECT_TRUE(job.Ended() || failure.jobs > 1);  // on one thread the failure comes at once
    EXPECT_EQ(job.Finish(), 1);
    EXPECT_EQ(output.csv, before);
    EXPECT_EQ(output.messages, failure.inCompute
                                   ? "samplesize-calc: the batch stopped on an unexpected error: out of memory\n"
                                   : "samplesize-calc: the batch stopped on an unexpected error: too long\n");
  }
}

}  // namespace
}  // namespace cli_test
