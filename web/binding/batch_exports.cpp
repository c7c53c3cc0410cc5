// SPDX-License-Identifier: MIT
// The command-line companion's batch mode as plain C functions: any number of sessions
// open at once, each known by its handle and fed its input in pieces through the
// exchange buffer; each answer leaves the CSV and then the messages in the output area.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <map>
#include <memory>

#include "batch/batch_session.h"
#include "exchange_buffer.h"

namespace {

// The open sessions by handle. Handles are never reused, so that a handle kept after
// its session ended can never reach another one.
std::map<std::int32_t, std::unique_ptr<calc::BatchSession>> sessions;
std::int32_t lastHandle = 0;
std::int32_t lastExitCode = 0;

// Leaves the CSV followed by the messages in the output area; returns the CSV's size.
std::int32_t Answer(const std::string& csv, const std::string& messages) {
  std::string& output = web::TheExchangeBuffer().Output();
  output.assign(csv);
  output.append(messages);
  return static_cast<std::int32_t>(csv.size());
}

calc::BatchSession* Find(std::int32_t handle) {
  const auto found = sessions.find(handle);
  return found == sessions.end() ? nullptr : found->second.get();
}

}  // namespace

extern "C" {

// Opens a session; returns its handle (above 0).
EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_batch_open() {
  sessions.emplace(++lastHandle, std::make_unique<calc::BatchSession>());
  return lastHandle;
}

// Feeds the first `size` bytes of the input area to the session; returns the CSV's
// size of the answer, or -1 for a handle that is not open.
EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_batch_feed(std::int32_t handle, std::int32_t size) {
  calc::BatchSession* session = Find(handle);
  if (!session) return -1;
  const calc::BatchText text = session->Feed(web::TheExchangeBuffer().InputText(0, static_cast<std::size_t>(size)));
  return Answer(text.csv, text.messages);
}

// Ends the session with the rest of its output; its exit code is then
// samplesize_batch_exit_code(). -1 for a handle that is not open.
EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_batch_finish(std::int32_t handle) {
  calc::BatchSession* session = Find(handle);
  if (!session) return -1;
  const calc::BatchResult result = session->Finish();
  sessions.erase(handle);
  lastExitCode = result.exitCode;
  return Answer(result.csv, result.messages);
}

// The exit code of the session finished last.
EMSCRIPTEN_KEEPALIVE std::int32_t samplesize_batch_exit_code() { return lastExitCode; }

// Ends a session without its output (one given up); nothing for a handle not open.
EMSCRIPTEN_KEEPALIVE void samplesize_batch_close(std::int32_t handle) { sessions.erase(handle); }

}  // extern "C"
