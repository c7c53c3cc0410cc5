// SPDX-License-Identifier: MIT
// samplesize-calc: the sample-size calculation of the dialog, for scripts and tables.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "arguments.h"
#include "batch_run.h"
#include "calc/exit_codes.h"
#include "calc/messages.h"
#include "grid_run.h"
#include "outcome_writer.h"
#include "single_run.h"
#include "table_run.h"

namespace {

// The result of fwrite is not looked at here; CheckedOutput finds a failure afterwards through the
// stream's error flag.
void Print(std::string_view text, std::FILE* stream) { std::fwrite(text.data(), 1, text.size(), stream); }

// A result that never reached its reader is no success.
int CheckedOutput(int exitCode) {
  // Flushing first pushes buffered output to the file, so a write that fails only then still turns
  // the exit code into the read/write failure.
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return exitCode;
  Print(calc::MessageLine(std::string("cannot write the output: ") + std::strerror(errno)), stderr);
  return calc::kExitReadWriteFailure;
}

int Run(const cli::Arguments& arguments) {
  using Mode = cli::Arguments::Mode;
  // Every mode returns from inside the switch; only a usage error breaks out to the report after
  // it.
  switch (arguments.mode) {
    case Mode::kHelp:
      Print(cli::HelpText(), stdout);
      return CheckedOutput(calc::kExitSuccess);
    case Mode::kVersion:
      Print(cli::VersionText(), stdout);
      return CheckedOutput(calc::kExitSuccess);
    case Mode::kSingle:
      return CheckedOutput(cli::RunSingle(*arguments.planning.calculation, arguments.texts, arguments.planning.options,
                                         cli::SingleRunFormOf(arguments.planning), stdout, stderr));
    case Mode::kTable:
      return CheckedOutput(
          cli::RunTable(*arguments.planning.calculation, arguments.texts, arguments.planning.options,
                        arguments.planning.csv, stdout, stderr));
    case Mode::kGrid:
      // RunGrid and RunBatch flush and report write failures themselves, so they bypass
      // CheckedOutput.
      return cli::RunGrid(*arguments.planning.grid, stdout, stderr);  // checks its own
    case Mode::kBatch:
      return cli::RunBatch(arguments.batchFile, arguments.jobs, *arguments.planning.calculation,
                           arguments.planning.options, stdout, stderr);  // checks its own
    case Mode::kUsageError:
      break;
  }
  // Prints `arguments.problem` with the usage text and returns the usage exit code.
  return cli::ReportUsageError(arguments.problem, stderr);
}

}  // namespace

// The exit status is whatever Run returns for the parsed arguments.
int main(int argc, char** argv) { return Run(cli::ParseArguments(argc, argv)); }
