// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace fault {

// The text a fault is shown with: its message, with a full stop appended unless the
// message is empty or its last character's code is that of "." (46) or below.
// A byte of 128 or above (part of a multi-byte character) counts as above.
inline std::string WithFullStop(std::string_view message) {
  std::string text(message);
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text.push_back('.');
  return text;
}

}  // namespace fault
