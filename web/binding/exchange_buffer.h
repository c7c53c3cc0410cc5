// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace web {

// The memory the page and the core share: the page writes its texts into the input
// area, the core writes its answer into the output area, and only lengths cross the
// boundary. One of each is enough: the page calls the core on one thread.
class ExchangeBuffer {
 public:
  // The input area, grown to hold at least `size` bytes.
  char* Input(std::size_t size);
  std::string_view InputText(std::size_t offset, std::size_t size) const;

  std::string& Output() { return output_; }

 private:
  std::string input_;
  std::string output_;
};

ExchangeBuffer& TheExchangeBuffer();

}  // namespace web
