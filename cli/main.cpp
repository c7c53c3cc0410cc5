// samplesize-calc: the sample-size calculation of the dialog, for scripts and tables.
#include <cstdio>

#include "cli/arguments.h"
#include "cli/batch_run.h"
#include "cli/exit_codes.h"
#include "cli/single_run.h"

int main(int argc, char** argv) {
  using cli::Arguments;
  const Arguments arguments = cli::ParseArguments(argc, argv);
  switch (arguments.mode) {
    case Arguments::Mode::kHelp:
      std::fwrite(cli::HelpText().data(), 1, cli::HelpText().size(), stdout);
      return cli::kExitSuccess;
    case Arguments::Mode::kVersion:
      std::fputs(cli::VersionText().c_str(), stdout);
      return cli::kExitSuccess;
    case Arguments::Mode::kSingle:
      return cli::RunSingle(arguments.texts, stdout, stderr);
    case Arguments::Mode::kBatch:
      return cli::RunBatch(arguments.batchFile, arguments.jobs, stdout, stderr);
    case Arguments::Mode::kUsageError:
      break;
  }
  std::fprintf(stderr, "samplesize-calc: %s\n", arguments.problem.c_str());
  std::fwrite(cli::UsageText().data(), 1, cli::UsageText().size(), stderr);
  std::fputs("Try 'samplesize-calc --help' for more information.\n", stderr);
  return cli::kExitUsage;
}
