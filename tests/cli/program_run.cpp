// SPDX-License-Identifier: MIT
#include "program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cerrno>
#include <stdexcept>
#include <string_view>

namespace cli_test {

namespace {

// Pipe holds the two ends of one pipe, and -1 marks an end that is not open.
struct Pipe {
  int read = -1;
  int write = -1;
};

// Both ends are close-on-exec, so the spawned program keeps only the copies that dup2 puts on
// descriptors 0, 1 and 2. Throws if the pipe cannot be made.
Pipe MakePipe() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  return {ends[0], ends[1]};
}

// The child reads standard input from in.read and writes its outputs to out.write and err.write.
// argv starts with the program path, then the arguments, and ends with a null entry.
pid_t Spawn(const std::vector<std::string>& arguments, Pipe in, Pipe out, Pipe err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);

  std::vector<char*> argv;
  std::string program = SAMPLESIZE_CALC_PATH;
  argv.push_back(program.data());
  // The arguments are copied because argv needs non-const char pointers, and the copies must
  // outlive the posix_spawn call.
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);

  // The program gets SIGPIPE's default action, whatever the test does with it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  pid_t pid = 0;
  // posix_spawn returns an error number rather than setting errno. The test's own environment is
  // passed on unchanged.
  const int failed = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  // Actions and attributes are released before any throw, so neither path leaks them.
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (failed != 0) throw std::runtime_error("cannot start " + program);
  return pid;
}

constexpr int kTimeLimitMilliseconds = 60000;

// Drops all but the last complete line and what follows it.
void KeepLastLine(std::string& text) {
  // This keeps the last complete line and any partial tail. For "a\nb\nc", end is 3 and begin is
  // 1, leaving "b\nc". With one line break or none, nothing is dropped.
  const std::size_t end = text.rfind('\n');
  if (end == std::string::npos || end == 0) return;
  const std::size_t begin = text.rfind('\n', end - 1);
  if (begin != std::string::npos) text.erase(0, begin + 1);
}

// Writes the input and reads both outputs at once, so that no pipe fills up.
// Returns false when the program has not closed its outputs within the time limit.
bool Exchange(const std::string& input, int in, int out, int err, KeepOutput keep, ProgramRun& run) {
  // One deadline covers the whole exchange, and each poll gets only what remains of it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeLimitMilliseconds);
  std::size_t written = 0;
  // With no input, standard input is closed at once, so the program sees end of file at its first
  // read.
  if (input.empty()) {
    ::close(in);
    in = -1;
  }
  std::array<char, 65536> buffer;
  while (out >= 0 || err >= 0) {
    // poll skips entries whose fd is negative, so closed ends drop out and their revents stay 0.
    std::array<pollfd, 3> polled = {{{in, POLLOUT, 0}, {out, POLLIN, 0}, {err, POLLIN, 0}}};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    // A failed poll, for example one interrupted by a signal, is retried with the time left
    // recomputed.
    if (::poll(polled.data(), polled.size(), static_cast<int>(left.count())) < 0) continue;
    if (in >= 0 && polled[0].revents != 0) {
      const ssize_t n = ::write(in, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      // A hang-up also wakes the write. The write then fails with EPIPE, since SIGPIPE is ignored,
      // and the end is closed. EAGAIN keeps the end open.
      if ((n < 0 && errno != EAGAIN) || written == input.size()) {
        ::close(in);
        in = -1;
      }
    }
    for (std::size_t i = 1; i < 3; ++i) {
      if (polled[i].fd < 0 || polled[i].revents == 0) continue;
      const ssize_t n = ::read(polled[i].fd, buffer.data(), buffer.size());
      std::string& target = i == 1 ? run.out : run.err;
      if (n > 0) {
        const std::string_view got(buffer.data(), static_cast<std::size_t>(n));
        // Line breaks are counted before trimming, so outLines counts all of them even under
        // kCountOnly.
        if (i == 1) run.outLines += std::count(got.begin(), got.end(), '\n');
        target.append(got);
        if (i == 1 && keep == KeepOutput::kCountOnly) KeepLastLine(target);
      } else {
        ::close(polled[i].fd);
        (i == 1 ? out : err) = -1;
      }
    }
  }
  if (in >= 0) ::close(in);
  // This is false only when the loop left on the deadline.
  const bool finished = out < 0 && err < 0;
  if (out >= 0) ::close(out);
  if (err >= 0) ::close(err);
  return finished;
}

}  // namespace

ProgramRun RunCalc(const std::vector<std::string>& arguments, const std::string& input, KeepOutput keep) {
  ::signal(SIGPIPE, SIG_IGN);  // the program may end before it has read all its input
  const Pipe in = MakePipe();
  const Pipe out = MakePipe();
  const Pipe err = MakePipe();
  // The parent closes the child's ends; otherwise end of file would never arrive on the outputs.
  const pid_t pid = Spawn(arguments, in, out, err);
  ::close(in.read);
  ::close(out.write);
  ::close(err.write);

  // Writes never block: a full pipe gives a short write, and the outputs are read.
  ::fcntl(in.write, F_SETFL, ::fcntl(in.write, F_GETFL) | O_NONBLOCK);
  ProgramRun run;
  if (!Exchange(input, in.write, out.read, err.read, keep, run)) {
    ::kill(pid, SIGKILL);
    run.err += "[killed after the time limit]";
  }
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  run.maxResidentKilobytes = usage.ru_maxrss;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace cli_test
