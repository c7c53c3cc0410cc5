// SPDX-License-Identifier: MIT
#include "exchange_buffer.h"

namespace web {

char* ExchangeBuffer::Input(std::size_t size) {
  // The input area grows but never shrinks. Growth may move the data, which invalidates pointers
  // returned earlier.
  if (input_.size() < size) input_.resize(size);
  return input_.data();
}

std::string_view ExchangeBuffer::InputText(std::size_t offset, std::size_t size) const {
  // substr clamps `size`, so a short area gives a shorter text.
  return std::string_view(input_).substr(offset, size);
}

ExchangeBuffer& TheExchangeBuffer() {
  // Created on the first call and shared by every later one.
  static ExchangeBuffer buffer;
  return buffer;
}

}  // namespace web
