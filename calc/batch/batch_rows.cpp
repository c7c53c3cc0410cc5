// SPDX-License-Identifier: MIT
#include "batch/batch_rows.h"

#include "calc/calculation.h"
#include "batch/csv_writer.h"
#include "calc/diagnostics.h"
#include "calc/messages.h"

namespace calc {

void RowBatch::AddRow(std::int64_t line, std::span<const std::string_view> fields) {
  for (const std::string_view field : fields) {
    fieldBytes_.append(field);
    fieldEnds_.push_back(static_cast<std::uint32_t>(fieldBytes_.size()));
  }
  entries_.push_back({line, static_cast<std::uint32_t>(fieldEnds_.size()), -1});
}

void RowBatch::AddMalformedRow(std::int64_t line, std::string_view reason) {
  reasons_.emplace_back(reason);
  entries_.push_back({line, static_cast<std::uint32_t>(fieldEnds_.size()),
                      static_cast<std::int32_t>(reasons_.size() - 1)});
}

bool RowBatch::Full() const {
  return entries_.size() >= kRowsPerBatch || fieldBytes_.size() >= kBytesPerBatch;
}

void RowBatch::Clear() {
  fieldBytes_.clear();
  fieldEnds_.clear();
  entries_.clear();
  reasons_.clear();
  out_.clear();
  err_.clear();
  planningFaults_ = 0;
}

void RowBatch::Compute(const BatchColumns& columns, const BatchPlanning& planning, std::string_view lineEnd) {
  std::uint32_t field = 0;
  for (const Entry& entry : entries_) {
    if (entry.reason >= 0) {
      AppendLineMessage(err_, entry.line, "malformed row: " + reasons_[static_cast<std::size_t>(entry.reason)]);
      continue;
    }
    fieldViews_.clear();
    for (; field < entry.fieldsEnd; ++field) {
      const std::uint32_t begin = field == 0 ? 0 : fieldEnds_[field - 1];
      fieldViews_.emplace_back(fieldBytes_.data() + begin, fieldEnds_[field] - begin);
    }
    ComputeRow(fieldViews_, entry.line, columns, planning, lineEnd);
  }
}

// Every input column, then the columns the file adds. A row whose option fields
// cannot be used, or make a combination the calculation refuses, is not computed: its
// fault says why.
void RowBatch::ComputeRow(std::span<const std::string_view> fields, std::int64_t line,
                          const BatchColumns& columns, const BatchPlanning& planning, std::string_view lineEnd) {
  const CalculationDescription& calculation = *planning.calculation;
  const bool designEffectGiven = columns.designEffect && !fields[*columns.designEffect].empty();
  // A file without option columns has the command line's options on every row, checked
  // once for the whole file.
  RowPlanning rowPlanning;
  const PlanningOptions* options = &planning.options;
  if (planning.optionColumns) {
    rowPlanning = PlanningOfRow(fields, planning.columns, planning.options);
    options = &rowPlanning.options;
    if (rowPlanning.problem.empty()) {
      rowPlanning.problem = calculation.check(*options, designEffectGiven, InputNaming::kColumns);
    }
  } else {
    rowPlanning.problem = planning.optionsProblem[designEffectGiven ? 1 : 0];
  }
  if (rowPlanning.problem.empty()) {
    const std::string_view designEffect =
        columns.designEffect ? fields[*columns.designEffect] : kDefaultDesignEffect;
    calculation.run({fields[columns.population], fields[columns.prevalence], fields[columns.maximumError],
                     designEffect},
                    *options, outcome_);
    if (outcome_.refused) ++planningFaults_;
    // With an icc the design effect is computed, and its field is not read.
    if (columns.designEffect && !options->icc) {
      if (const auto warning = DesignEffectWarning(designEffect)) AppendLineMessage(err_, line, *warning);
    }
  } else {
    outcome_.Clear();
    outcome_.Cell(Column::kFault) = std::move(rowPlanning.problem);
    ++planningFaults_;
  }
  AppendCsvFields(out_, fields);
  planning.added.ForEach([this](Column column) {
    out_ += ',';
    AppendCsvField(out_, outcome_.Cell(column));
  });
  out_.append(lineEnd);
}

}  // namespace calc
