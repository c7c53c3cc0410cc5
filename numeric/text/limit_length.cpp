// SPDX-License-Identifier: MIT
#include "numeric/limit_length.h"

namespace numeric {

std::string_view LimitLength(std::string_view text, std::size_t maxLength) {
  // substr clamps maxLength to the size, so longer limits return everything.
  return text.substr(0, maxLength);
}

}  // namespace numeric
