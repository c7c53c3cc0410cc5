// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace numeric {

// The text itself when it has at most maxLength characters, else its first maxLength:
// a view of `text`, so that cutting copies nothing.
std::string_view LimitLength(std::string_view text, std::size_t maxLength);

}  // namespace numeric
