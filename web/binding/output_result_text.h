// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "numeric/result_text.h"

namespace web {

// The result text of a calculation kept in the exchange buffer's output area itself, so
// that the answer is there when the calculation ends, with no copy on the way.
class OutputResultText final : public numeric::ResultText {
 public:
  explicit OutputResultText(std::string& output) : output_(output) {}
  void Write(std::string_view text) override { output_.assign(text); }
  std::string Read() const override { return output_; }

 private:
  std::string& output_;
};

}  // namespace web
