// SPDX-License-Identifier: MIT
#include "calc/messages.h"

#include <new>
#include <stdexcept>

namespace calc {

std::string MessageLine(std::string_view text) {
  std::string line(kMessagePrefix);
  line += text;
  line += '\n';
  return line;
}

void AppendLineMessage(std::string& messages, std::int64_t line, std::string_view text) {
  messages += kMessagePrefix;
  messages += "line ";
  messages += std::to_string(line);
  messages += ": ";
  messages += text;
  messages += '\n';
}

// The error is rethrown to find its kind. bad_alloc is caught before std::exception because it
// derives from it; any other kind keeps "an unknown error".
std::string UnexpectedErrorMessage(std::exception_ptr error) {
  std::string cause = "an unknown error";
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    cause = "out of memory";
  } catch (const std::exception& exception) {
    cause = exception.what();
  } catch (...) {
  }
  return MessageLine("the batch stopped on an unexpected error: " + cause);
}

}  // namespace calc
