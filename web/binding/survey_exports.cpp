// SPDX-License-Identifier: MIT
// The survey designs as plain C functions: either calculation of the shared library, its
// four texts and its option texts in, its added columns or its methods paragraph out,
// through the same descriptions as samplesize-calc.
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/calculation_description.h"
#include "calc/methods_text.h"
#include "calc/option_inputs.h"
#include "exchange_buffer.h"

namespace {

constexpr std::size_t kFieldCount = 4 + calc::kOptionInputs.size();

// The input area's `size` bytes as NUL-separated fields; missing ones are empty.
std::array<std::string_view, kFieldCount> Fields(std::int32_t size) {
  std::string_view text = web::TheExchangeBuffer().InputText(0, static_cast<std::size_t>(size));
  std::array<std::string_view, kFieldCount> fields;
  for (std::string_view& field : fields) {
    const std::size_t end = text.find('\0');
    field = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return fields;
}

// Reads every option text that is not empty; the first problem, or empty.
std::string ReadOptions(const std::array<std::string_view, kFieldCount>& fields, calc::PlanningOptions& options) {
  for (std::size_t i = 0; i < calc::kOptionInputs.size(); ++i) {
    const std::string_view text = fields[4 + i];
    if (text.empty()) continue;
    if (std::string problem = calc::kOptionInputs[i].read(text, options); !problem.empty()) return problem;
  }
  return {};
}

std::int32_t Refuse(std::string problem) {
  web::TheExchangeBuffer().Output() = std::move(problem);
  return -1;
}

// One calculation read from the input area and run.
struct SurveyRun {
  const calc::CalculationDescription* description = nullptr;
  std::array<std::string_view, kFieldCount> fields;
  calc::PlanningOptions options;
  calc::CalculationInputs inputs;
  calc::SurveyOutcome outcome;
};

// Reads the texts, checks the options and runs the calculation; on a value or a
// combination that cannot be used, the message (an empty text otherwise).
std::string Run(std::int32_t calculation, std::int32_t size, SurveyRun& run) {
  run.description = calculation == 1 ? &calc::kMarginCalculation : &calc::kSampleSizeCalculation;
  run.fields = Fields(size);
  if (std::string problem = ReadOptions(run.fields, run.options); !problem.empty()) return problem;
  const bool designEffectGiven = !run.fields[3].empty();
  if (std::string problem = run.description->check(run.options, designEffectGiven, calc::InputNaming::kOptions);
      !problem.empty()) {
    return problem;
  }
  run.inputs = {run.fields[0], run.fields[1], run.fields[2], designEffectGiven ? run.fields[3] : calc::kDefaultDesignEffect};
  run.description->run(run.inputs, run.options, run.outcome);
  if (run.outcome.refused) return run.outcome.Cell(calc::Column::kFault);
  return {};
}

}  // namespace

extern "C" {

// `calculation` 0 is the sample size, 1 the margin of error. The input area holds
// `size` bytes of NUL-separated texts: population, prevalence, the maximum error (or
// the sample size to judge), the design effect (empty: none given, "1.0"), then one
// text for each option of samplesize-calc in the order confidence, round,
// response_rate, error, method, icc, cluster_size, cluster_cv, clusters, decimals
// (empty: not given). The output area receives each added column's name and text, each
// ended by a NUL byte. Returns the number of columns, or -1 with the message of a value
// or a combination that cannot be used.
EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_survey(std::int32_t calculation, std::int32_t size) {
  SurveyRun run;
  if (std::string problem = Run(calculation, size, run); !problem.empty()) return Refuse(std::move(problem));
  std::string answer;
  std::int32_t columns = 0;
  run.description->columns(run.options).ForEach([&](calc::Column column) {
    answer += calc::ColumnName(column);
    answer += '\0';
    answer += run.outcome.Cell(column);
    answer += '\0';
    ++columns;
  });
  web::TheExchangeBuffer().Output() = std::move(answer);
  return columns;
}

// The same calculation's methods paragraph, as samplesize-calc --methods prints it, in
// the output area; returns its size, or -1 with the message as samplesize_survey.
EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_methods(std::int32_t calculation, std::int32_t size) {
  SurveyRun run;
  if (std::string problem = Run(calculation, size, run); !problem.empty()) return Refuse(std::move(problem));
  std::string& output = web::TheExchangeBuffer().Output();
  output = calc::MethodsText(*run.description, run.inputs, run.options, run.outcome);
  return static_cast<std::int32_t>(output.size());
}

// The calculator's name and version ("samplesize 1.0.0") in the output area.
EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_name_and_version() {
  std::string& output = web::TheExchangeBuffer().Output();
  output = calc::CalculatorNameAndVersion();
  return static_cast<std::int32_t>(output.size());
}

// The confidence levels, lowest first, each ended by a NUL byte; returns their number.
EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_levels() {
  std::string answer;
  for (const auto& level : numeric::kConfidenceLevels) {
    answer += level.percent;
    answer += '\0';
  }
  web::TheExchangeBuffer().Output() = std::move(answer);
  return static_cast<std::int32_t>(numeric::kConfidenceLevels.size());
}

// The position among those levels of the one a calculation takes when none is given.
EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_default_level() {
  return static_cast<std::int32_t>(&numeric::DefaultConfidenceLevel() - numeric::kConfidenceLevels.data());
}

}  // extern "C"
