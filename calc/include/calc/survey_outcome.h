// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "calc/output_columns.h"

namespace calc {

// What one calculation gives: a text for each added column, and how it ended.
struct SurveyOutcome {
  std::array<std::string, kColumnCount> cells;
  bool rejected = false;  // "ERROR": a typed input is not a number
  bool faulted = false;   // an arithmetic fault stopped it, or no margin fits
  bool refused = false;   // a value or combination it does not take; the fault cell says why

  std::string& Cell(Column column) { return cells[static_cast<std::size_t>(column)]; }
  const std::string& Cell(Column column) const { return cells[static_cast<std::size_t>(column)]; }
  // Empties every cell, keeping their storage.
  void Clear() {
    for (std::string& cell : cells) cell.clear();
    rejected = faulted = refused = false;
  }
};

}  // namespace calc
