// SPDX-License-Identifier: MIT
#include "toolkit/interrupt.h"

namespace toolkit {

namespace {

volatile std::sig_atomic_t interrupted = 0;
struct sigaction handedOnTo {};

// Runs in signal context: sets a flag and calls the previous handler.
extern "C" void OnInterrupt(int number, siginfo_t* info, void* context) {
  interrupted = 1;
  if ((handedOnTo.sa_flags & SA_SIGINFO) != 0) {
    if (handedOnTo.sa_sigaction != nullptr) handedOnTo.sa_sigaction(number, info, context);
  } else if (handedOnTo.sa_handler == SIG_DFL) {
    // Nothing turns it into a close: it ends the process, as it would have.
    signal(number, SIG_DFL);
    raise(number);
  } else if (handedOnTo.sa_handler != SIG_IGN) {
    handedOnTo.sa_handler(number);
  }
}

}  // namespace

InterruptWatch::InterruptWatch() {
  struct sigaction action {};
  action.sa_sigaction = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  sigaction(SIGINT, &action, &previous_);
  handedOnTo = previous_;
}

InterruptWatch::~InterruptWatch() { sigaction(SIGINT, &previous_, nullptr); }

bool InterruptWatch::Interrupted() { return interrupted != 0; }

}  // namespace toolkit
