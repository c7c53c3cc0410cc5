// SPDX-License-Identifier: MIT
#include "batch/batch_rows.h"

#include <array>

#include "calc/calculation.h"
#include "batch/csv_writer.h"
#include "calc/diagnostics.h"
#include "calc/messages.h"

namespace calc {

namespace {

// The text of consecutive stored fields, from the first to the end of the last.
std::string_view TextOf(std::span<const std::string_view> fields) {
  const char* const begin = fields.front().data();
  return {begin, static_cast<std::size_t>(fields.back().data() + fields.back().size() - begin)};
}

}  // namespace

void RowBatch::AddRow(std::int64_t line, std::span<const std::string_view> fields, std::string_view text) {
  const bool quoted = text.empty() ? StoreFields(fields) : StoreText(fields, text);
  entries_.push_back({line, static_cast<std::uint32_t>(fieldEnds_.size()), -1, !quoted && !fields.empty()});
}

// Each field and a comma; gives whether a field needs quotes.
bool RowBatch::StoreFields(std::span<const std::string_view> fields) {
  bool quoted = false;
  for (const std::string_view field : fields) {
    fieldBytes_.append(field);
    fieldEnds_.push_back(static_cast<std::uint32_t>(fieldBytes_.size()));
    fieldBytes_ += ',';
    quoted = quoted || CsvFieldNeedsQuotes(field);
  }
  return quoted;
}

// The same with one copy, from the fields as written with a comma between them.
bool RowBatch::StoreText(std::span<const std::string_view> fields, std::string_view text) {
  auto end = static_cast<std::uint32_t>(fieldBytes_.size());
  fieldBytes_.append(text);
  fieldBytes_ += ',';
  bool quoted = false;
  for (const std::string_view field : fields) {
    end += static_cast<std::uint32_t>(field.size());
    fieldEnds_.push_back(end++);
    quoted = quoted || CsvPlainFieldNeedsQuotes(field);
  }
  return quoted;
}

void RowBatch::AddMalformedRow(std::int64_t line, std::string_view reason) {
  reasons_.emplace_back(reason);
  entries_.push_back({line, static_cast<std::uint32_t>(fieldEnds_.size()),
                      static_cast<std::int32_t>(reasons_.size() - 1), false});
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
  MakeFieldViews();
  // The added columns in a list, once for the batch rather than from the set for
  // every row.
  std::array<Column, kColumnCount> added{};
  std::size_t addedCount = 0;
  planning.added.ForEach([&](Column column) { added[addedCount++] = column; });
  const RowSettings settings{columns, planning, std::span(added.data(), addedCount), lineEnd};
  std::uint32_t field = 0;
  for (const Entry& entry : entries_) {
    if (entry.reason >= 0) {
      AppendLineMessage(err_, entry.line, "malformed row: " + reasons_[static_cast<std::size_t>(entry.reason)]);
      continue;
    }
    const std::span<const std::string_view> fields(fieldViews_.data() + field, entry.fieldsEnd - field);
    field = entry.fieldsEnd;
    ComputeRow({entry.line, fields, entry.writtenAsStored ? TextOf(fields) : std::string_view()}, settings);
  }
}

// Every field of the batch: each is followed by a comma in fieldBytes_.
void RowBatch::MakeFieldViews() {
  fieldViews_.resize(fieldEnds_.size());
  std::uint32_t begin = 0;
  for (std::size_t i = 0; i < fieldEnds_.size(); ++i) {
    fieldViews_[i] = std::string_view(fieldBytes_.data() + begin, fieldEnds_[i] - begin);
    begin = fieldEnds_[i] + 1;
  }
}

// A file without option columns has the command line's options on every row, checked
// once for the whole file.
void RowBatch::ComputeRow(const StoredRow& row, const RowSettings& settings) {
  const BatchPlanning& planning = settings.planning;
  const std::optional<std::size_t>& designEffect = settings.columns.designEffect;
  const bool designEffectGiven = designEffect && !row.fields[*designEffect].empty();
  if (!planning.optionColumns) {
    return ComputeRowWith(row, planning.options, planning.optionsProblem[designEffectGiven ? 1 : 0], settings);
  }
  RowPlanning rowPlanning = PlanningOfRow(row.fields, planning.columns, planning.options);
  if (rowPlanning.problem.empty()) {
    rowPlanning.problem = planning.calculation->check(rowPlanning.options, designEffectGiven, InputNaming::kColumns);
  }
  ComputeRowWith(row, rowPlanning.options, rowPlanning.problem, settings);
}

// Every input column, then the columns the file adds. A row whose option fields
// cannot be used, or make a combination the calculation refuses (`problem`), is not
// computed: its fault says why.
void RowBatch::ComputeRowWith(const StoredRow& row, const PlanningOptions& options, std::string_view problem,
                              const RowSettings& settings) {
  const BatchColumns& columns = settings.columns;
  if (problem.empty()) {
    const std::string_view designEffect =
        columns.designEffect ? row.fields[*columns.designEffect] : kDefaultDesignEffect;
    settings.planning.calculation->run(
        {row.fields[columns.population], row.fields[columns.prevalence], row.fields[columns.maximumError],
         designEffect},
        options, outcome_);
    if (outcome_.refused) ++planningFaults_;
    // With an icc the design effect is computed, and its field is not read.
    if (columns.designEffect && !options.icc) {
      if (const auto warning = DesignEffectWarning(designEffect)) AppendLineMessage(err_, row.line, *warning);
    }
  } else {
    outcome_.Clear();
    outcome_.Cell(Column::kFault) = problem;
    ++planningFaults_;
  }
  if (row.writtenFields.empty()) {
    AppendCsvFields(out_, row.fields);
  } else {
    out_.append(row.writtenFields);
  }
  for (const Column column : settings.added) {
    out_ += ',';
    AppendCsvField(out_, outcome_.Cell(column));
  }
  out_.append(settings.lineEnd);
}

}  // namespace calc
