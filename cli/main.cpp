// SPDX-License-Identifier: MIT
// samplesize-calc: the sample-size calculation of the dialog, for scripts and tables.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/arguments.h"
#include "cli/batch_run.h"
#include "batch/exit_codes.h"
#include "batch/messages.h"
#include "cli/single_run.h"

namespace {

void Print(std::string_view text, std::FILE* stream) { std::fwrite(text.data(), 1, text.size(), stream); }

// A result that never reached its reader is no success.
int CheckedOutput(int exitCode) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return exitCode;
  Print(cli::MessageLine(std::string("cannot write the output: ") + std::strerror(errno)), stderr);
  return cli::kExitReadWriteFailure;
}

int Run(const cli::Arguments& arguments) {
  using Mode = cli::Arguments::Mode;
  switch (arguments.mode) {
    case Mode::kHelp:
      Print(cli::HelpText(), stdout);
      return CheckedOutput(cli::kExitSuccess);
    case Mode::kVersion:
      Print(cli::VersionText(), stdout);
      return CheckedOutput(cli::kExitSuccess);
    case Mode::kSingle:
      return CheckedOutput(cli::RunSingle(arguments.texts, stdout, stderr));
    case Mode::kBatch:
      return cli::RunBatch(arguments.batchFile, arguments.jobs, stdout, stderr);  // checks its own
    case Mode::kUsageError:
      break;
  }
  Print(cli::MessageLine(arguments.problem), stderr);
  Print(cli::UsageText(), stderr);
  Print("Try 'samplesize-calc --help' for more information.\n", stderr);
  return cli::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) { return Run(cli::ParseArguments(argc, argv)); }
