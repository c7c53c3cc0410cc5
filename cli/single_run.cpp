// SPDX-License-Identifier: MIT
#include "single_run.h"

#include "calc/calculation.h"
#include "calc/diagnostics.h"
#include "calc/exit_codes.h"
#include "calc/messages.h"
#include "calc/planned_calculation.h"
#include "numeric/sample_size.h"

namespace cli {

namespace {

constexpr std::array<const char*, 3> kTypedInputNames = {"population", "prevalence",
                                                         "max_error"};

void ReportLine(std::FILE* err, const std::string& message) { std::fputs(calc::MessageLine(message).c_str(), err); }

// Says which of the typed inputs are not numbers, and where.
void ReportRejectedInputs(const std::array<std::string, 4>& texts, std::FILE* err) {
  for (std::size_t i = 0; i < kTypedInputNames.size(); ++i) {
    const std::optional<std::int32_t> position = calc::ErrorPosition(texts[i]);
    if (position && *position != 0) ReportLine(err, calc::NotANumber(kTypedInputNames[i], texts[i], *position));
  }
}

}  // namespace

int RunSingle(const std::array<std::string, 4>& texts, const calc::PlanningOptions& options, std::FILE* out,
              std::FILE* err) {
  const calc::PlannedOutcome planned = calc::CalculatePlanned({texts[0], texts[1], texts[2], texts[3]}, options);
  const calc::CalculationOutcome& outcome = planned.calculation;
  const bool rejected = outcome.resultText == numeric::kErrorText;

  if (rejected) ReportRejectedInputs(texts, err);
  if (const auto warning = calc::DesignEffectWarning(texts[3])) ReportLine(err, *warning);
  if (!planned.invite.empty()) {
    std::fprintf(out, "%s %s\n", outcome.resultText.c_str(), planned.invite.c_str());
  } else if (!outcome.resultText.empty()) {
    std::fprintf(out, "%s\n", outcome.resultText.c_str());
  }
  if (outcome.faulted) {
    ReportLine(err, outcome.faultText);
    return calc::kExitFault;
  }
  return rejected ? calc::kExitRejectedInput : calc::kExitSuccess;
}

}  // namespace cli
