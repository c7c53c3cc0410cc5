// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

// The program icon MAINICON: a bright red disc with a white inner ring and a black outline,
// and eight short bright-red rays, on a transparent surface. Each image is given row by row
// from the top: '.' transparent, 'K' black, 'W' white, 'R' bright red.
namespace main_icon {

inline constexpr int kSmallSize = 16;
inline constexpr int kLargeSize = 32;

extern const std::array<std::string_view, kSmallSize> kSmall;
extern const std::array<std::string_view, kLargeSize> kLarge;

// The index of a pixel's colour in the standard 16-colour palette; transparent pixels
// carry black beneath their mask.
int PaletteIndexOf(char pixel);
inline bool IsTransparent(char pixel) { return pixel == '.'; }

}  // namespace main_icon
