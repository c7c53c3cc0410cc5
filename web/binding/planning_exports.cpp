// SPDX-License-Identifier: MIT
// The planning calculation as plain C functions: the confidence-level table and the
// sample size along the maximum error, through the same code as samplesize-calc's
// --table. The texts lie one after the other in the input area; the answer's fields
// come back in the output area, each ended by a NUL byte.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/planned_calculation.h"
#include "calc/planning_options.h"
#include "exchange_buffer.h"
#include "numeric/confidence_levels.h"
#include "numeric/format_fixed.h"

namespace {

// Reads the texts of the input area in order, given their sizes.
class InputTexts {
 public:
  std::string_view Next(std::int32_t size) {
    const std::string_view text = web::TheExchangeBuffer().InputText(at_, static_cast<std::size_t>(size));
    at_ += text.size();
    return text;
  }

 private:
  std::size_t at_ = 0;
};

void AppendField(std::string& output, std::string_view field) {
  output += field;
  output += '\0';
}

// Reads the rounding and, when `responseRate` is given, the rate; on a bad value
// leaves its message in the output area and gives false.
bool ReadOptions(std::string_view rounding, const std::string_view* responseRate, calc::PlanningOptions& options) {
  std::string problem = calc::ReadRounding(rounding, options);
  if (problem.empty() && responseRate && !responseRate->empty()) {
    problem = calc::ReadResponseRate(*responseRate, options);
  }
  if (problem.empty()) return true;
  web::TheExchangeBuffer().Output() = problem;
  return false;
}

}  // namespace

extern "C" {

// The four inputs, the rounding ("nearest" or "up") and the response rate (empty for
// none) in the input area. The output area receives, for each confidence level from the
// lowest, its percent, the sample size text, the number to invite (empty without a
// rate) and the fault text. Returns the number of rows, or -1 with the message about a
// bad rounding or rate in the output area.
EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_table(std::int32_t population, std::int32_t prevalence,
                                                   std::int32_t maximumError, std::int32_t designEffect,
                                                   std::int32_t rounding, std::int32_t responseRate) {
  InputTexts input;
  const calc::CalculationInputs inputs{input.Next(population), input.Next(prevalence), input.Next(maximumError),
                                      input.Next(designEffect)};
  const std::string_view roundingText = input.Next(rounding);
  const std::string_view rateText = input.Next(responseRate);
  calc::PlanningOptions options;
  if (!ReadOptions(roundingText, &rateText, options)) return -1;

  std::string answer;
  for (const auto& level : numeric::kConfidenceLevels) {
    calc::PlanningOptions atLevel = options;
    atLevel.level = &level;
    const calc::PlannedOutcome outcome = calc::CalculatePlanned(inputs, atLevel);
    AppendField(answer, level.percent);
    AppendField(answer, outcome.calculation.resultText);
    AppendField(answer, outcome.invite);
    AppendField(answer, outcome.calculation.faultText);
  }
  web::TheExchangeBuffer().Output() = std::move(answer);
  return static_cast<std::int32_t>(numeric::kConfidenceLevels.size());
}

// Population, prevalence, design effect, confidence level, rounding and response rate
// (empty for none) in the input area. The output area receives, for each maximum error
// from `fromTenths` to `toTenths` tenths of a percent, its text, the sample size text,
// the number to invite (empty without a rate) and the fault text. Returns the number of
// points, or -1 with the message about a bad level, rounding or rate.
EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_error_curve(std::int32_t population, std::int32_t prevalence,
                                                         std::int32_t designEffect, std::int32_t confidence,
                                                         std::int32_t rounding, std::int32_t responseRate,
                                                         std::int32_t fromTenths, std::int32_t toTenths) {
  InputTexts input;
  const std::string_view populationText = input.Next(population);
  const std::string_view prevalenceText = input.Next(prevalence);
  const std::string_view designEffectText = input.Next(designEffect);
  const std::string_view confidenceText = input.Next(confidence);
  const std::string_view roundingText = input.Next(rounding);
  const std::string_view rateText = input.Next(responseRate);
  calc::PlanningOptions options;
  if (const std::string problem = calc::ReadConfidence(confidenceText, options); !problem.empty()) {
    web::TheExchangeBuffer().Output() = problem;
    return -1;
  }
  if (!ReadOptions(roundingText, &rateText, options)) return -1;

  std::string answer;
  std::int32_t points = 0;
  for (std::int32_t tenths = fromTenths; tenths <= toTenths; ++tenths, ++points) {
    const std::string errorText = numeric::FormatScaledInteger(tenths, 1);  // "0.5"
    const calc::PlannedOutcome outcome =
        calc::CalculatePlanned({populationText, prevalenceText, errorText, designEffectText}, options);
    AppendField(answer, errorText);
    AppendField(answer, outcome.calculation.resultText);
    AppendField(answer, outcome.invite);
    AppendField(answer, outcome.calculation.faultText);
  }
  web::TheExchangeBuffer().Output() = std::move(answer);
  return points;
}

}  // extern "C"
