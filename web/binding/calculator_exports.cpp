// SPDX-License-Identifier: MIT
// The calculation and the design-effect steps as plain C functions: the page passes the
// texts through the exchange buffer and reads the answer back from it, which keeps a call
// close to the cost of the calculation itself.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>

#include "calc/planned_calculation.h"
#include "fault/fault.h"
#include "fault/fault_text.h"
#include "numeric/design_effect.h"
#include "exchange_buffer.h"
#include "numeric/result_text.h"

namespace {

// The answer of a step: its text, or the fault's message; true for a text.
template <typename Step>
bool AnswerStep(Step step, std::int32_t size) {
  web::ExchangeBuffer& buffer = web::TheExchangeBuffer();
  try {
    buffer.Output() = step(buffer.InputText(0, static_cast<std::size_t>(size)));
    return true;
  } catch (const fault::Fault& fault) {
    buffer.Output() = fault::WithFullStop(fault.Message());
    return false;
  }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char* samplesize_input(std::int32_t size) {
  return web::TheExchangeBuffer().Input(static_cast<std::size_t>(size));
}

EMSCRIPTEN_KEEPALIVE const char* samplesize_output() { return web::TheExchangeBuffer().Output().data(); }

EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_output_size() {
  return static_cast<std::int32_t>(web::TheExchangeBuffer().Output().size());
}

// The four texts lie one after the other in the input area, with the given sizes. The
// output area receives the result text followed by the fault text. The answer is the
// size of the result text, or -1 - that size when a fault stopped the calculation: the
// page then needs no second call to learn whether there is a fault text to read.
EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_calculate(std::int32_t population, std::int32_t prevalence,
                                                       std::int32_t maximumError, std::int32_t designEffect) {
  web::ExchangeBuffer& buffer = web::TheExchangeBuffer();
  std::size_t at = 0;
  const auto next = [&](std::int32_t size) {
    const std::string_view text = buffer.InputText(at, static_cast<std::size_t>(size));
    at += text.size();
    return text;
  };
  const std::string_view populationText = next(population);
  const std::string_view prevalenceText = next(prevalence);
  const std::string_view maximumErrorText = next(maximumError);
  const std::string_view designEffectText = next(designEffect);
  std::string& output = buffer.Output();
  output.clear();  // a calculation that writes nothing leaves no earlier answer behind
  numeric::BoundResultText result(output);
  std::string invite;
  std::string faultText;
  // The planned entry point at its defaults (95 %, nearest) is the dialog's calculation.
  const bool faulted = calc::CalculatePlanned({populationText, prevalenceText, maximumErrorText, designEffectText},
                                              calc::PlanningOptions{}, result, invite, faultText);
  const auto resultSize = static_cast<std::int32_t>(output.size());
  if (!faulted) return resultSize;
  output += faultText;
  return -1 - resultSize;
}

// The design-effect text of the given size in the input area, stepped up (or down) into
// the output area; 0 when a fault stopped it, its message then in the output area.
EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_step_up(std::int32_t size) {
  return AnswerStep([](std::string_view text) { return numeric::StepDesignEffectUp(text); }, size);
}

EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_step_down(std::int32_t size) {
  return AnswerStep([](std::string_view text) { return numeric::StepDesignEffectDown(text); }, size);
}

}  // extern "C"
