// SPDX-License-Identifier: MIT
#include "app/icon/main_icon_pixels.h"

namespace main_icon {

// Sixteen rows of sixteen characters. The icon code takes the row count as the image width and
// reads every column up to it, so a row must never be shorter than the array has rows. The art is
// symmetric apart from the single vertical rays, which sit in column 7.
const std::array<std::string_view, kSmallSize> kSmall{
    "................",
    ".......R........",
    "..R....R.....R..",
    "...R........R...",
    "......KKKK......",
    ".....KWWWWK.....",
    "....KWWRRWWK....",
    ".RR.KWRRRRWK.RR.",
    "....KWRRRRWK....",
    "....KWWRRWWK....",
    ".....KWWWWK.....",
    "......KKKK......",
    "...R........R...",
    "..R....R.....R..",
    ".......R........",
    "................",
};

// The disc spans rows and columns 8 to 22; each ray is 2 pixels long, the straight ones
// 2 pixels clear of the outline, the diagonal ones 2 pixels clear along the diagonal.
const std::array<std::string_view, kLargeSize> kLarge{
    "................................",
    "................................",
    "................................",
    "................................",
    "...............R................",
    "...............R................",
    "......R.................R.......",
    ".......R...............R........",
    ".............KKKKK..............",
    "...........KKWWWWWKK............",
    "..........KWWWWWWWWWK...........",
    ".........KWWWWWWWWWWWK..........",
    ".........KWWWWRRRWWWWK..........",
    "........KWWWWRRRRRWWWWK.........",
    "........KWWWRRRRRRRWWWK.........",
    "....RR..KWWWRRRRRRRWWWK..RR.....",
    "........KWWWRRRRRRRWWWK.........",
    "........KWWWWRRRRRWWWWK.........",
    ".........KWWWWRRRWWWWK..........",
    ".........KWWWWWWWWWWWK..........",
    "..........KWWWWWWWWWK...........",
    "...........KKWWWWWKK............",
    ".............KKKKK..............",
    ".......R...............R........",
    "......R.................R.......",
    "...............R................",
    "...............R................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// 'W' takes palette entry 15 and 'R' entry 9. Every other character, '.' and 'K' included, falls
// through to entry 0. An unknown character therefore draws exactly as 'K' does, and it stays
// opaque, because IsTransparent accepts only '.'.
int PaletteIndexOf(char pixel) {
  switch (pixel) {
    case 'W':
      return 15;
    case 'R':
      return 9;
    // A new pixel letter needs a case of its own here; otherwise it silently shares entry 0.
    default:
      return 0;
  }
}

}  // namespace main_icon
