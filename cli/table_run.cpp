// SPDX-License-Identifier: MIT
#include "table_run.h"

#include <algorithm>
#include <vector>

#include "batch/csv_writer.h"
#include "calc/diagnostics.h"
#include "calc/exit_codes.h"
#include "calc/messages.h"
#include "calc/planned_calculation.h"
#include "numeric/sample_size.h"

namespace cli {

namespace {

using Row = std::vector<std::string>;

constexpr std::array<const char*, 3> kTypedInputNames = {"population", "prevalence", "max_error"};

Row Header(bool invite) {
  Row header = {"confidence", "sample_size"};
  if (invite) header.emplace_back("invite");
  header.emplace_back("fault");
  return header;
}

Row RowOf(std::string_view level, const calc::PlannedOutcome& outcome, bool invite) {
  Row row = {std::string(level), outcome.calculation.resultText};
  if (invite) row.push_back(outcome.invite);
  row.push_back(outcome.calculation.faultText);
  return row;
}

std::string CsvText(const std::vector<Row>& rows) {
  std::string text;
  for (const Row& row : rows) {
    const std::vector<std::string_view> fields(row.begin(), row.end());
    calc::AppendCsvFields(text, fields);
    text += '\n';
  }
  return text;
}

// Numbers right-aligned under their headings; the fault column, last, only when a
// row has one, left-aligned.
std::string AlignedText(std::vector<Row> rows) {
  const bool anyFault = std::any_of(rows.begin() + 1, rows.end(), [](const Row& r) { return !r.back().empty(); });
  if (!anyFault) {
    for (Row& row : rows) row.pop_back();
  }
  std::vector<std::size_t> widths(rows.front().size(), 0);
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  std::string text;
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      const bool last = i + 1 == row.size();
      if (i != 0) text += "  ";
      if (anyFault && last) {
        text += row[i];
      } else {
        text.append(widths[i] - row[i].size(), ' ');
        text += row[i];
      }
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    text += '\n';
  }
  return text;
}

void ReportLine(std::FILE* err, const std::string& message) {
  std::fputs(calc::MessageLine(message).c_str(), err);
}

}  // namespace

int RunTable(const std::array<std::string, 4>& texts, const calc::PlanningOptions& options, bool csv, std::FILE* out,
             std::FILE* err) {
  const bool invite = options.responseRate.has_value();
  std::vector<Row> rows = {Header(invite)};
  bool rejected = false;
  bool faulted = false;
  for (const auto& level : numeric::kConfidenceLevels) {
    calc::PlanningOptions atLevel = options;
    atLevel.level = &level;
    const calc::PlannedOutcome outcome = calc::CalculatePlanned({texts[0], texts[1], texts[2], texts[3]}, atLevel);
    rejected = rejected || outcome.calculation.resultText == numeric::kErrorText;
    faulted = faulted || outcome.calculation.faulted;
    rows.push_back(RowOf(level.percent, outcome, invite));
  }
  if (rejected) {
    for (std::size_t i = 0; i < kTypedInputNames.size(); ++i) {
      const std::optional<std::int32_t> position = calc::ErrorPosition(texts[i]);
      if (position && *position != 0) ReportLine(err, calc::NotANumber(kTypedInputNames[i], texts[i], *position));
    }
  }
  if (const auto warning = calc::DesignEffectWarning(texts[3])) ReportLine(err, *warning);
  const std::string text = csv ? CsvText(rows) : AlignedText(std::move(rows));
  std::fwrite(text.data(), 1, text.size(), out);
  if (faulted) return calc::kExitFault;
  return rejected ? calc::kExitRejectedInput : calc::kExitSuccess;
}

}  // namespace cli
