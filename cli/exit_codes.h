// SPDX-License-Identifier: MIT
#pragma once

namespace cli {

// The program's exit codes; scripts rely on them.
enum ExitCode : int {
  kExitSuccess = 0,
  kExitRejectedInput = 1,  // "ERROR", a malformed row, or an input that cannot be used
  kExitFault = 2,          // an arithmetic fault ended the calculation
  kExitUsage = 64,         // wrong command line (as sysexits' EX_USAGE)
};

}  // namespace cli
