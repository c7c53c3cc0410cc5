// SPDX-License-Identifier: MIT
// libFuzzer target for ParseDecimal. Properties checked on every input:
// - no crash, no memory error (AddressSanitizer);
// - the error position is 0 or lies within 1 .. length + 1;
// - the value, the error position and the overflow fault agree with the replica on
//   the x87 unit, for accepted and rejected texts alike.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "numeric/faults.h"
#include "numeric/parse_decimal.h"
#include "x87_sample_size.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "ParseDecimal property broken: %s (text of %zu characters)\n", what, text.size());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  bool overflow = false;
  numeric::ParsedDecimal ours;
  try {
    ours = numeric::ParseDecimal(text);
  } catch (const numeric::EOverflow&) {
    overflow = true;
  }
  if (!overflow && ours.errorPosition != 0 &&
      (ours.errorPosition < 1 || static_cast<std::size_t>(ours.errorPosition) > size + 1)) {
    Fail("error position out of range", text);
  }

  if (!x87::kAvailable) return 0;
  const x87_replica::ParseOutcome theirs = x87_replica::ParseDecimal(text);
  if (overflow != (theirs.fault == x87::Fault::Overflow)) Fail("overflow differs from x87", text);
  if (overflow) return 0;
  if (ours.errorPosition != theirs.errorPosition) Fail("error position differs from x87", text);
  std::uint8_t theirBytes[10];
  x87_replica::BytesOf(theirs.value, theirBytes);
  const auto ourBytes = ours.value.Bytes();
  for (std::size_t i = 0; i < ourBytes.size(); ++i) {
    if (ourBytes[i] != theirBytes[i]) Fail("value differs from x87", text);
  }
  return 0;
}
