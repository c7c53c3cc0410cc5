// SPDX-License-Identifier: MIT
#include "grid_run.h"

#include <cerrno>
#include <cstring>
#include <set>

#include "batch/csv_writer.h"
#include "calc/diagnostics.h"
#include "calc/exit_codes.h"
#include "calc/messages.h"
#include "calc/planned_calculation.h"

namespace cli {

namespace {

constexpr std::size_t kBlockBytes = 1 << 16;
constexpr std::size_t kDesignEffectAxis = 3;

// The current value of each axis, recomputed only when its index moves.
class GridCursor {
 public:
  explicit GridCursor(const GridSpecification& grid) : grid_(grid) {
    for (std::size_t axis = 0; axis < 4; ++axis) Load(axis);
  }

  std::string_view Value(std::size_t axis) const { return values_[axis]; }

  // Moves to the next combination of the four inputs; false after the last.
  bool Advance() {
    for (std::size_t axis = 4; axis-- > 0;) {
      if (++indices_[axis] < grid_.inputs[axis].Count()) {
        for (std::size_t moved = axis; moved < 4; ++moved) Load(moved);
        return true;
      }
      indices_[axis] = 0;
    }
    return false;
  }

 private:
  void Load(std::size_t axis) { values_[axis] = std::string(grid_.inputs[axis].At(indices_[axis], scratch_)); }

  const GridSpecification& grid_;
  std::array<std::uint64_t, 4> indices_{};
  std::array<std::string, 4> values_;
  std::string scratch_;
};

// A design effect that is not a number is still used with the value read from it;
// say so once for each such value of a list.
void WarnAboutDesignEffects(const GridAxis& axis, std::FILE* err) {
  std::string scratch;
  std::set<std::string> warned;
  const std::uint64_t count = axis.Count();
  for (std::uint64_t i = 0; i < count && i < 1000; ++i) {
    const std::string value(axis.At(i, scratch));
    if (const auto warning = calc::DesignEffectWarning(value); warning && warned.insert(value).second) {
      std::fputs(calc::MessageLine(*warning).c_str(), err);
    }
  }
}

void AppendRow(std::string& out, const GridCursor& cursor, const numeric::ConfidenceLevel& level,
               const calc::PlannedOutcome& outcome, bool invite) {
  for (std::size_t axis = 0; axis < 4; ++axis) {
    calc::AppendCsvField(out, cursor.Value(axis));
    out += ',';
  }
  out += level.percent;
  out += ',';
  calc::AppendCsvField(out, outcome.calculation.resultText);
  if (invite) {
    out += ',';
    out += outcome.invite;
  }
  out += ',';
  calc::AppendCsvField(out, outcome.calculation.faultText);
  out += '\n';
}

bool Write(const std::string& text, std::FILE* out) {
  return std::fwrite(text.data(), 1, text.size(), out) == text.size();
}

}  // namespace

std::uint64_t GridRowCount(const GridSpecification& grid) {
  std::uint64_t rows = grid.levels.size();
  for (const GridAxis& axis : grid.inputs) {
    const std::uint64_t count = axis.Count();
    if (count != 0 && rows > UINT64_MAX / count) return UINT64_MAX;
    rows *= count;
  }
  return rows;
}

int RunGrid(const GridSpecification& grid, std::FILE* out, std::FILE* err) {
  WarnAboutDesignEffects(grid.inputs[kDesignEffectAxis], err);
  const bool invite = grid.options.responseRate.has_value();
  std::string block = invite ? "population,prevalence,max_error,design_effect,confidence,sample_size,invite,fault\n"
                             : "population,prevalence,max_error,design_effect,confidence,sample_size,fault\n";
  block.reserve(kBlockBytes + 4096);
  GridCursor cursor(grid);
  calc::PlanningOptions options = grid.options;
  bool written = true;
  do {
    const calc::CalculationInputs inputs{cursor.Value(0), cursor.Value(1), cursor.Value(2), cursor.Value(3)};
    for (const numeric::ConfidenceLevel* level : grid.levels) {
      options.level = level;
      AppendRow(block, cursor, *level, calc::CalculatePlanned(inputs, options), invite);
    }
    if (block.size() >= kBlockBytes) {
      written = Write(block, out);
      block.clear();
    }
  } while (written && cursor.Advance());
  if (written) written = Write(block, out) && std::fflush(out) == 0;
  if (!written) {
    std::fputs(calc::MessageLine(std::string("cannot write the output: ") + std::strerror(errno)).c_str(), err);
    return calc::kExitReadWriteFailure;
  }
  return calc::kExitSuccess;
}

}  // namespace cli
