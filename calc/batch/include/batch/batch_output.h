// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace calc {

// Where a batch run's results go: the CSV (standard output) and the messages
// (standard error), each in the order written. Called from one thread at a time.
class BatchOutput {
 public:
  virtual ~BatchOutput() = default;
  virtual void WriteCsv(std::string_view text) = 0;
  virtual void WriteMessages(std::string_view text) = 0;
};

}  // namespace calc
