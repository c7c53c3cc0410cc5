// SPDX-License-Identifier: MIT
// Start-up to the first paint, and peak memory, of the dialog program beside a bare Qt
// program with thirteen plain widgets, run alternately on a virtual display of their own.
// Target: at most 1.1 times the reference's time to first paint, 1.05 times its peak memory.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "x_observer.h"

#ifndef SAMPLESIZE_PROGRAM
#error "SAMPLESIZE_PROGRAM and REFERENCE_PROGRAM name the programs to start"
#endif

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// One launch's measures: milliseconds from before fork until a painted pixel is seen, and the peak
// resident set reported when the child is reaped, in kilobytes on Linux.
struct Launch {
  double firstPaintMs;
  long peakKb;
};

// In the child, DISPLAY points at the benchmark's own server and stdout and stderr go to
// /dev/null; exit status 127 means exec failed.
pid_t Start(const char* program, const std::string& display) {
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", display.c_str(), 1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Waits for the program's end and returns its peak resident memory; kills it if it hangs.
long PeakKbAtEnd(pid_t pid) {
  rusage usage{};
  int status = 0;
  const auto deadline = Clock::now() + 10s;
  // With WNOHANG, wait4 returns 0 while the child still runs, so the loop polls every millisecond;
  // usage is filled by the call that reaps the child.
  while (wait4(pid, &status, WNOHANG, &usage) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      // The killed child is reaped before the throw, so it does not remain a zombie.
      wait4(pid, &status, 0, &usage);
      throw std::runtime_error("a program did not close");
    }
    std::this_thread::sleep_for(1ms);
  }
  return usage.ru_maxrss;
}

// The clock starts before fork, so the time covers process start, program start-up and the first
// paint. Pixel (2, 2) lies just inside the window and stays the root's black until the program
// draws.
Launch Run(XObserver& display, const char* program) {
  const auto start = Clock::now();
  const pid_t pid = Start(program, display.DisplayName());
  const xcb_window_t window = display.WaitForMappedWindow(15s);
  if (window == XCB_WINDOW_NONE) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    throw std::runtime_error(std::string("no window from ") + program);
  }
  // Each check is a round trip to the server, and the 15 s limit counts from the launch.
  while (!display.IsPainted(window, 2, 2)) {
    if (Clock::now() - start > 15s) throw std::runtime_error(std::string("no paint from ") + program);
  }
  const double firstPaintMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  // The window is asked to close so the program exits on its own, and PeakKbAtEnd can read its
  // peak when it is reaped.
  display.Close(window);
  return {firstPaintMs, PeakKbAtEnd(pid)};
}

template <class T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  // Takes the upper median: with 40 samples, this is index 20 of the sorted values.
  return values[values.size() / 2];
}

void BM_StartUpToFirstPaint(benchmark::State& state) {
  XObserver display;
  Run(display, SAMPLESIZE_PROGRAM);  // both once, for the file cache
  Run(display, REFERENCE_PROGRAM);
  std::vector<double> ourMs, referenceMs;
  std::vector<long> ourKb, referenceKb;
  // The order flips every iteration, so neither program always runs right after the other.
  bool oursFirst = true;
  for (auto _ : state) {
    Launch ours{}, reference{};
    if (oursFirst) {
      ours = Run(display, SAMPLESIZE_PROGRAM);
      reference = Run(display, REFERENCE_PROGRAM);
    } else {
      reference = Run(display, REFERENCE_PROGRAM);
      ours = Run(display, SAMPLESIZE_PROGRAM);
    }
    oursFirst = !oursFirst;
    ourMs.push_back(ours.firstPaintMs);
    referenceMs.push_back(reference.firstPaintMs);
    ourKb.push_back(ours.peakKb);
    referenceKb.push_back(reference.peakKb);
    // Manual time is in seconds and counts only our program's paint time; the reference shows up
    // only in the counters.
    state.SetIterationTime(ours.firstPaintMs / 1000.0);
  }
  const double ms = Median(ourMs), refMs = Median(referenceMs);
  const double kb = static_cast<double>(Median(ourKb)), refKb = static_cast<double>(Median(referenceKb));
  state.counters["paint_ms"] = ms;
  state.counters["reference_paint_ms"] = refMs;
  state.counters["paint_ratio"] = ms / refMs;
  state.counters["peak_kb"] = kb;
  state.counters["reference_peak_kb"] = refKb;
  state.counters["peak_ratio"] = kb / refKb;
}

// Forty iterations, each launching both programs. UseManualTime makes the reported time the one
// set by SetIterationTime, not the whole iteration.
BENCHMARK(BM_StartUpToFirstPaint)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
