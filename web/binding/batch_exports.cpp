// SPDX-License-Identifier: MIT
// The command-line companion's batch mode as plain C functions: one session at a time,
// fed the input in pieces through the exchange buffer; each answer leaves the CSV and
// then the messages in the output area.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>

#include "batch/batch_session.h"
#include "exchange_buffer.h"

namespace {

std::unique_ptr<calc::BatchSession> session;
std::int32_t exitCode = 0;

// Leaves the CSV followed by the messages in the output area; returns the CSV's size.
std::int32_t Answer(const std::string& csv, const std::string& messages) {
  std::string& output = web::TheExchangeBuffer().Output();
  output.assign(csv);
  output.append(messages);
  return static_cast<std::int32_t>(csv.size());
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void samplesize_batch_open() {
  session = std::make_unique<calc::BatchSession>();
  exitCode = 0;
}

// Feeds the first `size` bytes of the input area.
EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_batch_feed(std::int32_t size) {
  const calc::BatchText text = session->Feed(web::TheExchangeBuffer().InputText(0, static_cast<std::size_t>(size)));
  return Answer(text.csv, text.messages);
}

EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_batch_finish() {
  const calc::BatchResult result = session->Finish();
  session.reset();
  exitCode = result.exitCode;
  return Answer(result.csv, result.messages);
}

EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_batch_exit_code() { return exitCode; }

}  // extern "C"
