// SPDX-License-Identifier: MIT
#include "numeric/limit_length.h"

namespace numeric {

std::string LimitLength(std::string_view text, std::size_t maxLength) {
  return std::string(text.substr(0, maxLength));
}

}  // namespace numeric
