// SPDX-License-Identifier: MIT
#include "numeric/six_byte_real.h"

#include "numeric/faults.h"

namespace numeric::six_byte_real {

// Out of line, so that the stores inlined everywhere carry no throw.
void RaiseOverflow() { throw EOverflow(); }

}  // namespace numeric::six_byte_real
