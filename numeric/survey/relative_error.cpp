// SPDX-License-Identifier: MIT
#include "numeric/small_integers.h"
#include "numeric/survey_design.h"

namespace numeric {

// R is a percentage of P. For example, R = 10 with P = 40 gives 4 points, stored to six bytes as a
// typed value would be.
SixByteReal AbsoluteMaximumError(const SampleSizeInputs& inputs, ErrorKind error) {
  if (error == ErrorKind::kAbsolute) return inputs.maximumError;
  return ToSixByteReal((ToExtended(inputs.maximumError) * ToExtended(inputs.prevalence)) / kHundred);
}

}  // namespace numeric
