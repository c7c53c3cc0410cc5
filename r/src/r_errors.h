// SPDX-License-Identifier: MIT
#pragma once

#include <csetjmp>
#include <cstdio>
#include <exception>
#include <type_traits>

#define R_NO_REMAP
#include <Rinternals.h>

namespace prevalencesize {

// An R error (a longjmp) caught on its way out of R code and carried through the C++
// frames as an exception, so that their objects are destroyed; the entry point resumes
// it once no C++ object is left.
struct RErrorInFlight {};

namespace detail {

template <typename Body>
struct GuardedCall {
  Body* body;
  std::exception_ptr thrown;
};

template <typename Body>
SEXP RunGuarded(void* data) {
  auto* call = static_cast<GuardedCall<Body>*>(data);
  try {
    (*call->body)();
  } catch (...) {
    // A C++ exception must not cross R's own frames: it is rethrown outside them.
    call->thrown = std::current_exception();
  }
  return R_NilValue;
}

// R_UnwindProtect's clean-up: after an R error, back to the setjmp of CallingR.
void JumpBackAfterRError(void* jump, Rboolean jumped);

}  // namespace detail

// Runs `body`, which calls R, so that an R error inside it arrives here as
// RErrorInFlight. `body` keeps only trivially destructible objects alive across its R
// calls: an R error leaves its frame without running destructors.
template <typename Body>
void CallingR(SEXP token, Body&& body) {
  using Plain = std::remove_reference_t<Body>;
  detail::GuardedCall<Plain> call{&body, nullptr};
  std::jmp_buf jump;
  if (setjmp(jump)) throw RErrorInFlight{};
  R_UnwindProtect(&detail::RunGuarded<Plain>, &call, &detail::JumpBackAfterRError, &jump, token);
  if (call.thrown) std::rethrow_exception(call.thrown);
}

// The whole of a .Call entry point: `body(token)` gives the answer, and passes `token`
// to CallingR. A C++ exception becomes an R error with its message; an R error goes on
// as it came, from this frame, where no C++ object is left.
template <typename Body>
SEXP EntryPoint(Body&& body) {
  SEXP token = PROTECT(R_MakeUnwindCont());
  char message[512] = "";
  bool rError = false;
  SEXP answer = R_NilValue;
  try {
    answer = body(token);
  } catch (const RErrorInFlight&) {
    rError = true;
  } catch (const std::exception& e) {
    std::snprintf(message, sizeof message, "%s", e.what());
  } catch (...) {
    std::snprintf(message, sizeof message, "unexpected C++ exception");
  }
  if (rError) R_ContinueUnwind(token);
  if (message[0] != '\0') Rf_error("%s", message);
  UNPROTECT(1);
  return answer;
}

}  // namespace prevalencesize
