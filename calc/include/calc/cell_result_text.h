// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "numeric/result_text.h"

namespace calc {

// A calculation's result text written straight into a cell of its outcome, so that
// the text at the moment of a fault is what the cell holds.
class CellResultText final : public numeric::ResultText {
 public:
  explicit CellResultText(std::string& cell) : cell_(cell) {}
  void Write(std::string_view text) override { cell_.assign(text); }
  std::string Read() const override { return cell_; }

 private:
  std::string& cell_;
};

}  // namespace calc
