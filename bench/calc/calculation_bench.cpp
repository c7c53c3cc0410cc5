// SPDX-License-Identifier: MIT
// The margin of error that a sample buys beside the forward planning calculation, each
// through its description's run on texts: N 5000, P 2, then E 0.5 or a sample of 1880
// (whose margin, at 2 decimals, is 0.50); and the same forward calculation with a
// cluster design, as a batch row of icc and cluster_size runs it.
#include <benchmark/benchmark.h>

#include "calc/calculation_description.h"

namespace {

void Run(benchmark::State& state, const calc::CalculationDescription& calculation,
         const calc::CalculationInputs& texts, const calc::PlanningOptions& options) {
  calc::SurveyOutcome outcome;
  for (auto _ : state) {
    calculation.run(texts, options, outcome);
    benchmark::DoNotOptimize(outcome.Cell(calculation.result).data());
  }
}

void ForwardPlanning(benchmark::State& state) {
  Run(state, calc::kSampleSizeCalculation, {"5000", "2", "0.5", "1.0"}, {});
}

void MarginOfError(benchmark::State& state) {
  Run(state, calc::kMarginCalculation, {"5000", "2", "1880", "1.0"}, {});
}

void ClusterDesign(benchmark::State& state) {
  calc::PlanningOptions options;
  calc::ReadIcc("0.02", options);
  calc::ReadClusterSize("20", options);
  Run(state, calc::kSampleSizeCalculation, {"5000", "2", "0.5", "1.0"}, options);
}

}  // namespace

BENCHMARK(ForwardPlanning);
BENCHMARK(MarginOfError);
BENCHMARK(ClusterDesign);
BENCHMARK_MAIN();
