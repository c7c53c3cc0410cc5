// SPDX-License-Identifier: MIT
#include "grid_run.h"

#include <cerrno>
#include <cstring>
#include <set>

#include "batch/csv_writer.h"
#include "calc/diagnostics.h"
#include "calc/exit_codes.h"
#include "calc/messages.h"
#include "outcome_writer.h"

namespace cli {

namespace {

// Rows are gathered until the text reaches 64 KiB, then written in one call.
constexpr std::size_t kBlockBytes = 1 << 16;
// The design effect's index among the axes. It holds that axis only when designEffectAxis is set,
// since with --icc the icc axis takes this place.
constexpr std::size_t kDesignEffectPosition = 3;

// The current value of each axis, recomputed only when its index moves.
class GridCursor {
 public:
  // Starts at index 0 of every axis. Each value is copied out of `scratch_` because all axes share
  // that one string.
  explicit GridCursor(const GridSpecification& grid)
      : grid_(grid), indices_(grid.inputs.size(), 0), values_(grid.inputs.size()) {
    for (std::size_t axis = 0; axis < values_.size(); ++axis) Load(axis);
  }

  std::string_view Value(std::size_t axis) const { return values_[axis]; }

  // Moves to the next combination of the axes; false after the last.
  bool Advance() {
    // Counts like an odometer: the last axis moves fastest, and an axis that passes its count goes
    // back to 0 and carries into the one before. Only the axis that moved and those after it are
    // reloaded.
    for (std::size_t axis = values_.size(); axis-- > 0;) {
      if (++indices_[axis] < grid_.inputs[axis].axis.Count()) {
        for (std::size_t moved = axis; moved < values_.size(); ++moved) Load(moved);
        return true;
      }
      indices_[axis] = 0;
    }
    // Every axis has wrapped back to 0, so every combination has been visited.
    return false;
  }

 private:
  void Load(std::size_t axis) { values_[axis] = std::string(grid_.inputs[axis].axis.At(indices_[axis], scratch_)); }

  const GridSpecification& grid_;
  std::vector<std::uint64_t> indices_;
  std::vector<std::string> values_;
  std::string scratch_;
};

// A design effect that is not a number is still used with the value read from it;
// say so once for each such value of a list.
void WarnAboutDesignEffects(const GridSpecification& grid, std::FILE* err) {
  if (!grid.designEffectAxis) return;
  const GridAxis& axis = grid.inputs[kDesignEffectPosition].axis;
  std::string scratch;
  std::set<std::string> warned;
  const std::uint64_t count = axis.Count();
  // Only the first 1000 values are looked at, and the set stops a value repeated in a list from
  // warning twice.
  for (std::uint64_t i = 0; i < count && i < 1000; ++i) {
    const std::string value(axis.At(i, scratch));
    if (const auto warning = calc::DesignEffectWarning(value); warning && warned.insert(value).second) {
      std::fputs(calc::MessageLine(*warning).c_str(), err);
    }
  }
}

// The axes' columns in their order come first, then confidence, then the calculation's added
// columns, each after a comma.
std::string HeaderOf(const GridSpecification& grid, calc::ColumnSet columns) {
  std::string header;
  for (const GridInput& input : grid.inputs) header += input.column + ",";
  header += "confidence";
  AppendColumnNames(header, columns);
  return header + "\n";
}

// The four inputs of the current combination ("1.0" for the design effect with --icc,
// whose calculation does not read it) and its options.
calc::CalculationInputs InputsAt(const GridSpecification& grid, const GridCursor& cursor,
                                 calc::PlanningOptions& options) {
  for (std::size_t axis = 0; axis < grid.inputs.size(); ++axis) {
    // Option axes (icc, cluster_size) write their current value into `options`, which persists
    // across combinations and is overwritten on the next call; the four calculation inputs have no
    // reader.
    if (grid.inputs[axis].read) grid.inputs[axis].read(cursor.Value(axis), options);  // checked beforehand
  }
  const std::string_view designEffect =
      grid.designEffectAxis ? cursor.Value(kDesignEffectPosition) : calc::kDefaultDesignEffect;
  // The views point into the cursor's values and stay valid only until the cursor advances.
  return {cursor.Value(0), cursor.Value(1), cursor.Value(2), designEffect};
}

}  // namespace

std::uint64_t GridRowCount(const GridSpecification& grid) {
  std::uint64_t rows = grid.levels.size();
  for (const GridInput& input : grid.inputs) {
    const std::uint64_t count = input.axis.Count();
    // Saturates rather than wraps. The product starts from the number of levels, and one that
    // would pass 2^64 gives UINT64_MAX, which ReadGrid reports as more than 2^64 rows.
    if (count != 0 && rows > UINT64_MAX / count) return UINT64_MAX;
    rows *= count;
  }
  return rows;
}

int RunGrid(const GridSpecification& grid, std::FILE* out, std::FILE* err) {
  WarnAboutDesignEffects(grid, err);
  const calc::ColumnSet columns = grid.columns;
  std::string block = HeaderOf(grid, columns);
  // Room is reserved beyond the limit because the size check runs only after every level of a
  // combination has been appended.
  block.reserve(kBlockBytes + 4096);
  GridCursor cursor(grid);
  // This is a copy, since each level and each option axis value is written into it in turn; one
  // `outcome` is reused for every row.
  calc::PlanningOptions options = grid.options;
  calc::SurveyOutcome outcome;
  bool written = true;
  do {
    const calc::CalculationInputs inputs = InputsAt(grid, cursor, options);
    for (const numeric::ConfidenceLevel* level : grid.levels) {
      options.level = level;
      grid.calculation->run(inputs, options, outcome);
      for (std::size_t axis = 0; axis < grid.inputs.size(); ++axis) {
        calc::AppendCsvField(block, cursor.Value(axis));
        block += ',';
      }
      block += level->percent;
      AppendCells(block, outcome, columns);
      block += '\n';
    }
    // After a failed write, the loop ends at the while condition without advancing the cursor.
    if (block.size() >= kBlockBytes) {
      written = WriteAll(block, out);
      block.clear();
    }
  } while (written && cursor.Advance());
  // The last, partial block goes out, then a flush, so a failure of buffered output still changes
  // the exit code.
  if (written) written = WriteAll(block, out) && std::fflush(out) == 0;
  if (!written) {
    // Reports errno as left by the failing fwrite or fflush.
    std::fputs(calc::MessageLine(std::string("cannot write the output: ") + std::strerror(errno)).c_str(), err);
    return calc::kExitReadWriteFailure;
  }
  return calc::kExitSuccess;
}

}  // namespace cli
