// SPDX-License-Identifier: MIT
#include "cli/single_run.h"

#include "batch/calculation.h"
#include "batch/diagnostics.h"
#include "batch/exit_codes.h"
#include "batch/messages.h"
#include "numeric/sample_size.h"

namespace cli {

namespace {

constexpr std::array<const char*, 3> kTypedInputNames = {"population", "prevalence",
                                                         "max_error"};

void ReportLine(std::FILE* err, const std::string& message) { std::fputs(MessageLine(message).c_str(), err); }

// Says which of the typed inputs are not numbers, and where.
void ReportRejectedInputs(const std::array<std::string, 4>& texts, std::FILE* err) {
  for (std::size_t i = 0; i < kTypedInputNames.size(); ++i) {
    const std::optional<std::int32_t> position = ErrorPosition(texts[i]);
    if (position && *position != 0) ReportLine(err, NotANumber(kTypedInputNames[i], texts[i], *position));
  }
}

}  // namespace

int RunSingle(const std::array<std::string, 4>& texts, std::FILE* out, std::FILE* err) {
  const CalculationOutcome outcome = Calculate({texts[0], texts[1], texts[2], texts[3]});
  const bool rejected = outcome.resultText == numeric::kErrorText;

  if (rejected) ReportRejectedInputs(texts, err);
  if (const auto warning = DesignEffectWarning(texts[3])) ReportLine(err, *warning);
  if (!outcome.resultText.empty()) std::fprintf(out, "%s\n", outcome.resultText.c_str());
  if (outcome.faulted) {
    ReportLine(err, outcome.faultText);
    return kExitFault;
  }
  return rejected ? kExitRejectedInput : kExitSuccess;
}

}  // namespace cli
