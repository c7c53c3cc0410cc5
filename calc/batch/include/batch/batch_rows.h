// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_columns.h"
#include "batch/batch_planning.h"
#include "calc/survey_outcome.h"

namespace calc {

// A run of consecutive rows of a batch file: filled by the reader, computed by a
// worker, written in order. Its buffers keep their capacity when it is reused.
class RowBatch {
 public:
  static constexpr std::size_t kRowsPerBatch = 4096;
  static constexpr std::size_t kBytesPerBatch = 1 << 18;

  // `text`: the fields as written with a comma between them, when the caller has them
  // so (CsvRow::text), which saves copying them one by one; or empty.
  void AddRow(std::int64_t line, std::span<const std::string_view> fields, std::string_view text = {});
  void AddMalformedRow(std::int64_t line, std::string_view reason);
  // The comma stored after each field does not count.
  bool Full() const {
    return entries_.size() >= kRowsPerBatch || fieldBytes_.size() - fieldEnds_.size() >= kBytesPerBatch;
  }
  bool Empty() const { return entries_.empty(); }
  void Clear();

  // Computes every row into Output() and its warnings and reports into Diagnostics().
  void Compute(const BatchColumns& columns, const BatchPlanning& planning, std::string_view lineEnd);
  // The same at 95 % with rounding to nearest and no response rate.
  void Compute(const BatchColumns& columns, std::string_view lineEnd) { Compute(columns, BatchPlanning{}, lineEnd); }
  const std::string& Output() const { return out_; }
  const std::string& Diagnostics() const { return err_; }
  // Rows whose option fields or values could not be used, each kept with its fault.
  std::size_t PlanningFaults() const { return planningFaults_; }

 private:
  struct Entry {
    std::int64_t line;
    std::uint32_t fieldsEnd;  // its fields: from the previous entry's fieldsEnd
    std::int32_t reason;      // -1, or the index of why the row is malformed
    bool writtenAsStored;     // no field needs quotes: the output of its fields is their text
  };
  // A row to compute: `writtenFields` is the output of its fields when it is their
  // stored text, and empty otherwise.
  struct StoredRow {
    std::int64_t line;
    std::span<const std::string_view> fields;
    std::string_view writtenFields;
  };
  struct RowSettings {
    const BatchColumns& columns;
    const BatchPlanning& planning;
    std::span<const Column> added;  // planning.added, in their order
    std::string_view lineEnd;
  };

  bool StoreFields(std::span<const std::string_view> fields);
  bool StoreText(std::span<const std::string_view> fields, std::string_view text);
  void MakeFieldViews();
  void ComputeRow(const StoredRow& row, const RowSettings& settings);
  void ComputeRowWith(const StoredRow& row, const PlanningOptions& options, std::string_view problem,
                      const RowSettings& settings);

  // The fields of every row, each followed by a comma, so that a row's text is what
  // is written when no field needs quotes.
  std::string fieldBytes_;
  std::vector<std::uint32_t> fieldEnds_;
  std::vector<Entry> entries_;
  std::vector<std::string> reasons_;
  std::vector<std::string_view> fieldViews_;  // of every field, once the batch is full
  std::string out_;
  std::string err_;
  std::size_t planningFaults_ = 0;
  SurveyOutcome outcome_;  // of the row being computed, its cells' storage reused
};

}  // namespace calc
