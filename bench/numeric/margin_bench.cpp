// SPDX-License-Identifier: MIT
// The margin a sample buys beside the planning calculation it searches with, both on
// the stored defaults: the margin should cost at most three planning calculations.

#include <benchmark/benchmark.h>

#include "numeric/parse_decimal.h"
#include "numeric/planned_sample_size.h"
#include "numeric/survey_design.h"

namespace {

numeric::SixByteReal Stored(std::string_view text) { return numeric::ToSixByteReal(numeric::ParseDecimal(text).value); }

const numeric::SampleSizeInputs kDefaults = {Stored("5000"), Stored("2"), Stored("0.5"), Stored("1.0")};

void PlannedSampleSize(benchmark::State& state) {
  const numeric::PlanningChoices choices{&numeric::DefaultConfidenceLevel(), numeric::WholeNumberRounding::kUp};
  for (auto _ : state) benchmark::DoNotOptimize(numeric::EvaluatePlannedSampleSize(kDefaults, choices).i);
}

void MarginOfError(benchmark::State& state) {
  const numeric::SurveyDesign design;
  for (auto _ : state) {
    const numeric::MarginSteps steps = numeric::FindMarginOfError(kDefaults, 1880, 2, design);
    benchmark::DoNotOptimize(steps.margin->data());
  }
}

BENCHMARK(PlannedSampleSize);
BENCHMARK(MarginOfError);

}  // namespace

BENCHMARK_MAIN();
