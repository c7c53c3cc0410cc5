#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The R package's sample_size() on 1,000,000 realistic rows of character inputs (unless
# told), beside the same rows through samplesize-calc --batch --jobs 1, the same rows as
# numbers, and the textbook formula in plain vectorised R doubles: best of three runs
# each, in one run. The target: sample_size() on the texts in at most 1.5 times the
# batch's time (exit 1 when missed). Also the memory the call uses.
#   bash bench/r/r_benchmark.sh [BUILD_DIR] [LIBRARY] [ROWS]
# BUILD_DIR defaults to build/release; LIBRARY, where prevalencesize is installed, to
# BUILD_DIR/r/library (scripts/r-test.sh installs it there).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build/release}" && pwd)
library=${2:-$build/r/library}
rows=${3:-1000000}
calc=$build/cli/samplesize-calc
generate=$build/bench/cli/samplesize-generate-rows
for program in "$calc" "$generate"; do
  [ -x "$program" ] || { echo "not built: $program" >&2; exit 1; }
done
[ -d "$library/prevalencesize" ] || { echo "prevalencesize is not installed in $library (scripts/r-test.sh)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$generate" "$rows" >"$work/rows.csv"

Rscript "$here/sample_size_benchmark.R" "$library" "$work/rows.csv" "$calc"
