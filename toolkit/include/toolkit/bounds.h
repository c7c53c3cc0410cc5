// SPDX-License-Identifier: MIT
#pragma once

namespace toolkit {

// A control's place in its form's client area, in pixels.
struct TBounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  friend bool operator==(const TBounds&, const TBounds&) = default;
};

}  // namespace toolkit
