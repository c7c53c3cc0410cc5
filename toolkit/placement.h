// SPDX-License-Identifier: MIT
#pragma once

namespace toolkit {

// Where a window of `windowSize` starts so that it stands centred in `screenSize` (one
// axis): the integer half of the difference, never negative.
constexpr int CentredOrigin(int screenSize, int windowSize) {
  const int origin = (screenSize - windowSize) / 2;
  return origin < 0 ? 0 : origin;
}

}  // namespace toolkit
