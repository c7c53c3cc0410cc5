// SPDX-License-Identifier: MIT
#include "calc/design_check.h"

namespace calc {

// With column naming the column comes back unchanged; otherwise it is the option of the
// kOptionInputs entry with that column, or the column after "--" when no entry has it, so "x"
// gives "--x".
std::string InputName(std::string_view column, InputNaming naming) {
  if (naming == InputNaming::kColumns) return std::string(column);
  for (const OptionInput& input : kOptionInputs) {
    if (input.column == column) return std::string(input.option);
  }
  return "--" + std::string(column);
}

// The rules are checked in order and the first one broken gives the text, so an icc without
// cluster_size reports the pairing even if clusters is also set; empty means all hold.
std::string CheckClusterDesign(const PlanningOptions& options, bool designEffectGiven, InputNaming naming) {
  const auto name = [naming](std::string_view column) { return InputName(column, naming); };
  if (options.icc.has_value() != options.clusterSize.has_value()) {
    return name("icc") + " and " + name("cluster_size") + " go together";
  }
  if (options.clusterCv && !options.icc) return name("cluster_cv") + " needs " + name("icc") + " and " + name("cluster_size");
  if (options.clusters && options.icc) {
    return name("clusters") + " goes with a given design effect, not with " + name("icc");
  }
  // design_effect is named here rather than through InputName, which would turn a column no option
  // has into "--design_effect".
  if (designEffectGiven && options.icc) {
    return (naming == InputNaming::kColumns ? std::string("design_effect") : std::string("a design effect")) +
           " does not go with " + name("icc") + ", which computes it";
  }
  return {};
}

}  // namespace calc
