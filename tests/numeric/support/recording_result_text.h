// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "numeric/result_text.h"

namespace testing_support {

// A result text that keeps every write and counts the reads, to check the order in
// which a calculation empties, marks and reads back its result.
class RecordingResultText final : public numeric::ResultText {
 public:
  explicit RecordingResultText(std::string initial = {}) : text_(std::move(initial)) {}

  void Write(std::string_view text) override {
    writes_.emplace_back(text);
    text_.assign(text);
  }
  std::string Read() const override {
    ++reads_;
    return text_;
  }

  const std::string& Text() const { return text_; }
  const std::vector<std::string>& Writes() const { return writes_; }
  int Reads() const { return reads_; }

 private:
  std::string text_;
  std::vector<std::string> writes_;
  mutable int reads_ = 0;
};

}  // namespace testing_support
