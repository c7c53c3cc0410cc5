// SPDX-License-Identifier: MIT
#include "r_errors.h"

namespace prevalencesize::detail {

void JumpBackAfterRError(void* jump, Rboolean jumped) {
  // Only R's frames and the guarded body's lie between here and the setjmp.
  if (jumped) std::longjmp(*static_cast<std::jmp_buf*>(jump), 1);
}

}  // namespace prevalencesize::detail
