// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace numeric {

// Whole clusters of a given size for a sample of n: count = ⌈n / size⌉, and 0 for
// n <= 0; total = count × size. Exact 64-bit integers; size at least 1.
struct WholeClusters {
  std::int64_t count = 0;
  std::int64_t total = 0;
};
WholeClusters ClustersFor(std::int32_t sampleSize, std::int32_t clusterSize);

}  // namespace numeric
