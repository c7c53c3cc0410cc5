// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "numeric/result_text.h"

namespace calc {

// The four texts of one calculation, as typed in the dialog.
struct CalculationInputs {
  std::string_view population;
  std::string_view prevalence;
  std::string_view maximumError;
  std::string_view designEffect;
};

struct CalculationOutcome {
  // The result text at the end of the calculation, or at the moment a fault
  // stopped it: a whole number, "ERROR" or empty.
  std::string resultText;
  bool faulted = false;
  // The fault's message as the fault box shows it (with its full stop).
  std::string faultText;
};

inline constexpr std::string_view kDefaultDesignEffect = "1.0";

}  // namespace calc
