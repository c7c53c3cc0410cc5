// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

namespace numeric {

// The least j from 0 to `last` with fits(j), for a `fits` that is false below some j
// and true from there on; empty when fits(last) is false. It probes from `start`
// outward in doubling steps and then halves the bracket, so a start on the answer or
// just above it costs two probes, and any start at most about 2 log2(last) + 2.
template <class Fits>
std::optional<std::int64_t> SmallestFittingStep(std::int64_t start, std::int64_t last, Fits&& fits) {
  start = std::clamp<std::int64_t>(start, 0, last);
  std::int64_t good = 0;  // fits(good)
  std::int64_t bad = 0;   // !fits(bad); -1 stands for below the grid
  std::int64_t step = 1;
  if (fits(start)) {
    for (good = start;; good = bad, step *= 2) {
      bad = std::max<std::int64_t>(good - step, -1);
      if (bad < 0 || !fits(bad)) break;
    }
  } else {
    for (bad = start;; bad = good, step *= 2) {
      if (bad == last) return std::nullopt;
      good = std::min(bad + step, last);
      if (fits(good)) break;
    }
  }
  while (good - bad > 1) {
    const std::int64_t middle = bad + (good - bad) / 2;
    (fits(middle) ? good : bad) = middle;
  }
  return good;
}

}  // namespace numeric
