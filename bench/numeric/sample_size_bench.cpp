// SPDX-License-Identifier: MIT
// The sample-size calculation on our software arithmetic beside the long double
// replica on the x87 unit, with its flags tested after every operation that can fault.

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "numeric/sample_size.h"
#include "x87_sample_size.h"

namespace {

using Inputs = std::array<std::string_view, 4>;

constexpr Inputs kDefaults = {"5000", "2", "0.5", "1.0"};
constexpr Inputs kBorderline = {"5488", "20", "2", "1.0"};  // stored size exactly 1200.5

void Ours(benchmark::State& state, Inputs inputs) {
  numeric::StringResultText result;
  for (auto _ : state) {
    numeric::CalculateSampleSize(inputs[0], inputs[1], inputs[2], inputs[3], result);
    benchmark::DoNotOptimize(result.Text().data());
  }
}

void X87Replica(benchmark::State& state, Inputs inputs) {
  if (!x87::kAvailable) {
    state.SkipWithError("needs the x87 unit (x86-64)");
    return;
  }
  for (auto _ : state) {
    auto outcome = x87_replica::CalculateSampleSize(inputs[0], inputs[1], inputs[2], inputs[3]);
    benchmark::DoNotOptimize(outcome.resultText.data());
  }
}

BENCHMARK_CAPTURE(Ours, defaults, kDefaults);
BENCHMARK_CAPTURE(X87Replica, defaults, kDefaults);
BENCHMARK_CAPTURE(Ours, borderline, kBorderline);
BENCHMARK_CAPTURE(X87Replica, borderline, kBorderline);

}  // namespace

BENCHMARK_MAIN();
