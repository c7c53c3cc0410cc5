// SPDX-License-Identifier: MIT
#pragma once

namespace calc {

// The program's exit codes; scripts rely on them. Several causes share a value.
enum ExitCode : int {
  kExitSuccess = 0,
  kExitRejectedInput = 1,     // "ERROR", a malformed row, or a header that cannot be used
  kExitReadWriteFailure = 1,  // an input that cannot be opened or read, an output that cannot be written
  kExitUnexpectedError = 1,   // the batch stopped on an error that is no arithmetic fault
  kExitFault = 2,             // an arithmetic fault ended the calculation
  kExitUsage = 64,            // wrong command line (as sysexits' EX_USAGE)
};

}  // namespace calc
