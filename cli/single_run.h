// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdio>
#include <string>

namespace cli {

// One calculation from the command line: the result on `out`, diagnostics and the
// fault's message on `err`. Returns the exit code.
int RunSingle(const std::array<std::string, 4>& texts, std::FILE* out, std::FILE* err);

}  // namespace cli
