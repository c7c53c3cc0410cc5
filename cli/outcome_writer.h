// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "calc/calculation_description.h"
#include "calc/output_columns.h"
#include "calc/survey_outcome.h"

namespace cli {

// The one writer of every mode's results: CSV headers and rows of the added columns,
// the line of a single run, rejected-input lines, warnings, usage errors and exit codes.

// ",sample_size,invite,fault" (each name after a comma).
void AppendColumnNames(std::string& out, calc::ColumnSet columns);
// ",1880,2350," (each cell after a comma, quoted where CSV needs it).
void AppendCells(std::string& out, const calc::SurveyOutcome& outcome, calc::ColumnSet columns);
// The cells but the fault, those not empty, separated by spaces: "1.38 340 17 340".
std::string SingleRunLine(const calc::SurveyOutcome& outcome, calc::ColumnSet columns);

// Which typed inputs are not numbers, and where (when the outcome is "ERROR"), and the
// warning about a design effect that is not a number.
void ReportInputs(const calc::CalculationDescription& calculation, const std::array<std::string, 4>& texts,
                  bool rejected, std::FILE* err);

// `samplesize-calc: <problem>`, the usage and the pointer to --help; gives 64.
int ReportUsageError(std::string_view problem, std::FILE* err);

// An arithmetic fault 2, "ERROR" 1, else 0.
int ExitCodeOf(bool faulted, bool rejected);

// Writes `text` whole; false when it cannot.
bool WriteAll(std::string_view text, std::FILE* out);

}  // namespace cli
