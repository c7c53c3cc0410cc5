// SPDX-License-Identifier: MIT
#include "whole_clusters.h"

namespace numeric {

WholeClusters ClustersFor(std::int32_t sampleSize, std::int32_t clusterSize) {
  if (sampleSize <= 0) return {};
  // The sum is formed in 64 bits so that n near 2^31 cannot overflow. For example n = 25 and size
  // 10 give count 3 and total 30.
  const std::int64_t count = (std::int64_t{sampleSize} + clusterSize - 1) / clusterSize;
  return {count, count * clusterSize};
}

}  // namespace numeric
