// SPDX-License-Identifier: MIT
// The planning calculation beside the dialog's calculation on the same texts: the
// cost of the chosen factor, the rounding and the number to invite.

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "numeric/confidence_levels.h"
#include "numeric/invite_count.h"
#include "numeric/planned_sample_size.h"
#include "numeric/sample_size.h"

namespace {

using Inputs = std::array<std::string_view, 4>;

// Population, prevalence, maximum error and design effect as texts, in the order both benchmarks
// pass them to the calculation.
constexpr Inputs kDefaults = {"5000", "2", "0.5", "1.0"};
constexpr Inputs kBorderline = {"5488", "20", "2", "1.0"};  // stored size exactly 1200.5

// The dialog's calculation, writing into one result object that is reused across iterations.
void Dialog(benchmark::State& state, Inputs inputs) {
  numeric::StringResultText result;
  for (auto _ : state) {
    numeric::CalculateSampleSize(inputs[0], inputs[1], inputs[2], inputs[3], result);
    benchmark::DoNotOptimize(result.Text().data());
  }
}

void Planning(benchmark::State& state, Inputs inputs, std::string_view level, numeric::WholeNumberRounding rounding) {
  numeric::StringResultText result;
  // The confidence level is looked up once, before the timed loop, so the lookup is not part of
  // the measured cost.
  const numeric::PlanningChoices choices{numeric::FindConfidenceLevel(level), rounding};
  for (auto _ : state) {
    const auto steps = numeric::PlanSampleSize(inputs[0], inputs[1], inputs[2], inputs[3], choices, result);
    // The invite count for the planned size steps->i with 8000 is inside the loop, so its cost is
    // measured with the planning.
    benchmark::DoNotOptimize(numeric::InviteCount(steps->i, 8000));
    benchmark::DoNotOptimize(result.Text().data());
  }
}

// Each text set runs through the dialog's calculation and through planning, so the two can be
// compared; the borderline set is paired only with rounding up.
BENCHMARK_CAPTURE(Dialog, defaults, kDefaults);
BENCHMARK_CAPTURE(Planning, defaults_95_nearest, kDefaults, "95", numeric::WholeNumberRounding::kNearest);
BENCHMARK_CAPTURE(Planning, defaults_99_99_up, kDefaults, "99.99", numeric::WholeNumberRounding::kUp);
BENCHMARK_CAPTURE(Dialog, borderline, kBorderline);
BENCHMARK_CAPTURE(Planning, borderline_95_up, kBorderline, "95", numeric::WholeNumberRounding::kUp);

}  // namespace

BENCHMARK_MAIN();
