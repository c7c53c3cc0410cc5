// SPDX-License-Identifier: MIT
#pragma once

#include <csignal>

namespace toolkit {

// Notes that SIGINT (Ctrl+C at a terminal) has come, and hands it on to the handler that
// was there before, which closes the program as its window would be closed. So the program
// can end that close with the conventional status of an interrupt.
class InterruptWatch {
 public:
  InterruptWatch();
  ~InterruptWatch();
  InterruptWatch(const InterruptWatch&) = delete;
  InterruptWatch& operator=(const InterruptWatch&) = delete;

  static bool Interrupted();

  // 128 + the signal's number, as a shell reports an interrupted command.
  static constexpr int kExitStatus = 128 + SIGINT;

 private:
  struct sigaction previous_ {};
};

}  // namespace toolkit
