// SPDX-License-Identifier: MIT
#include "batch/batch_rows.h"

#include "calc/calculation.h"
#include "batch/csv_writer.h"
#include "calc/diagnostics.h"
#include "calc/messages.h"

namespace calc {

void RowBatch::AddRow(std::int64_t line, std::span<const std::string_view> fields, std::string_view text) {
  const auto textBegin = static_cast<std::uint32_t>(fieldBytes_.size());
  bool quoted = false;
  if (text.empty()) {
    for (const std::string_view field : fields) {
      fieldBytes_.append(field);
      fieldEnds_.push_back(static_cast<std::uint32_t>(fieldBytes_.size()));
      fieldBytes_ += ',';
      quoted = quoted || CsvFieldNeedsQuotes(field);
    }
  } else {
    fieldBytes_.append(text);
    fieldBytes_ += ',';
    std::uint32_t end = textBegin;
    for (const std::string_view field : fields) {
      end += static_cast<std::uint32_t>(field.size());
      fieldEnds_.push_back(end++);
      quoted = quoted || CsvPlainFieldNeedsQuotes(field);
    }
  }
  entries_.push_back({line, textBegin, static_cast<std::uint32_t>(fieldEnds_.size()), -1, !quoted && !fields.empty()});
}

void RowBatch::AddMalformedRow(std::int64_t line, std::string_view reason) {
  reasons_.emplace_back(reason);
  entries_.push_back({line, static_cast<std::uint32_t>(fieldBytes_.size()),
                      static_cast<std::uint32_t>(fieldEnds_.size()), static_cast<std::int32_t>(reasons_.size() - 1),
                      false});
}

bool RowBatch::Full() const {
  return entries_.size() >= kRowsPerBatch || fieldBytes_.size() - fieldEnds_.size() >= kBytesPerBatch;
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
    std::uint32_t begin = entry.textBegin;
    for (; field < entry.fieldsEnd; ++field) {
      fieldViews_.emplace_back(fieldBytes_.data() + begin, fieldEnds_[field] - begin);
      begin = fieldEnds_[field] + 1;
    }
    const std::string_view writtenFields =
        entry.writtenAsStored ? std::string_view(fieldBytes_.data() + entry.textBegin, begin - 1 - entry.textBegin)
                              : std::string_view();
    ComputeRow(fieldViews_, writtenFields, entry.line, columns, planning, lineEnd);
  }
}

// Every input column, then the columns the file adds. A row whose option fields
// cannot be used, or make a combination the calculation refuses, is not computed: its
// fault says why. `writtenFields`: the output of the fields, when it is their stored
// text (empty otherwise).
void RowBatch::ComputeRow(std::span<const std::string_view> fields, std::string_view writtenFields, std::int64_t line,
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
  if (writtenFields.empty()) {
    AppendCsvFields(out_, fields);
  } else {
    out_.append(writtenFields);
  }
  planning.added.ForEach([this](Column column) {
    out_ += ',';
    AppendCsvField(out_, outcome_.Cell(column));
  });
  out_.append(lineEnd);
}

}  // namespace calc
