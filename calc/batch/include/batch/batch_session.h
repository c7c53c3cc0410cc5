// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace calc {

class BatchJob;
class StringBatchOutput;

// What a batch run has written since the last call: standard output and standard
// error of `samplesize-calc --batch`, byte for byte.
struct BatchText {
  std::string csv;
  std::string messages;
};

struct BatchResult {
  std::string csv;
  std::string messages;
  int exitCode = 0;
};

// `samplesize-calc --batch` on one thread, for a caller that has the input in
// pieces: Feed it the bytes in pieces of any size, in order, then Finish once.
// Whatever the pieces, the CSV, the messages and the exit code are what the
// program gives for the whole input.
class BatchSession {
 public:
  BatchSession();
  ~BatchSession();
  BatchSession(const BatchSession&) = delete;
  BatchSession& operator=(const BatchSession&) = delete;

  // The output of every complete row fed so far and not yet returned.
  BatchText Feed(std::string_view bytes);
  // At the end of the input: the rest of the output, and the exit code.
  BatchResult Finish();

 private:
  std::unique_ptr<StringBatchOutput> output_;
  std::unique_ptr<BatchJob> job_;
};

}  // namespace calc
