// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The values of one grid option: a list ("1,2,5", each value a text as typed) or a
// range ("from:to:step", decimals without exponent). A range is counted, not
// stored: its k-th value is from + k × step in exact decimal, written with the
// most decimals of the three numbers, so "0.1:1:0.1" gives 0.1, 0.2, ..., 1.0.
class GridAxis {
 public:
  struct OrProblem;
  // `option` names the option in the problem text ("--max-error").
  static OrProblem Read(std::string_view option, std::string_view text);

  std::uint64_t Count() const { return isRange_ ? rangeCount_ : list_.size(); }
  // The value at `index` < Count(); a range writes it into `scratch`.
  std::string_view At(std::uint64_t index, std::string& scratch) const;

 private:
  bool isRange_ = false;
  std::vector<std::string> list_;
  std::int64_t from_ = 0;  // in units of 10^-decimals_
  std::int64_t step_ = 0;
  std::uint64_t rangeCount_ = 0;
  int decimals_ = 0;
};

struct GridAxis::OrProblem {
  std::optional<GridAxis> axis;
  std::string problem;
};

}  // namespace cli
