// SPDX-License-Identifier: MIT
#include "numeric/small_integers.h"
#include "numeric/survey_design.h"

namespace numeric {

SixByteReal IntraClusterDesignEffect(const IntraClusterDesign& design) {
  constexpr Extended kOne = SmallIntegerValue(1);
  const Extended icc = ToExtended(design.icc);
  const Extended clusterSize = Extended::FromInt(design.clusterSize);
  // M − 1 of a whole M is exact: it is that integer, with no operation to round.
  if (!design.cv) return ToSixByteReal((Extended::FromInt(design.clusterSize - 1) * icc) + kOne);
  const Extended cv = ToExtended(*design.cv);
  return ToSixByteReal((((((cv * cv) + kOne) * clusterSize) - kOne) * icc) + kOne);
}

}  // namespace numeric
