// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "calc/option_inputs.h"
#include "calc/planning_options.h"

namespace calc {

// The input named as `naming` says: "--cluster-size" or "cluster_size" (by its column).
std::string InputName(std::string_view column, InputNaming naming);

// The rules of the cluster design, shared by every calculation: --icc and
// --cluster-size go together, --cluster-cv needs them, --clusters goes with a given
// design effect and not with --icc, and a design effect beside --icc is refused.
std::string CheckClusterDesign(const PlanningOptions& options, bool designEffectGiven, InputNaming naming);

}  // namespace calc
