#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# --grid beside --batch on the same rows: a grid of 1,000 populations × 50
# prevalences × 20 maximum errors (1,000,000 rows) is written once, its four input
# columns become the batch file, and both are timed, best of three, output to a file.
#   bash bench/cli/grid_benchmark.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build/release}" && pwd)
calc=$build/cli/samplesize-calc
[ -x "$calc" ] || { echo "not built: $calc" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
grid=(--grid --population 1000:1000000:1000 --prevalence 1:50:1 --max-error 0.5:10:0.5)
"$calc" "${grid[@]}" > "$work/grid.csv"
cut -d, -f1-4 "$work/grid.csv" > "$work/rows.csv"
rows=$(($(wc -l < "$work/rows.csv") - 1))

now() { date +%s.%N; }
best_of_three() {  # best_of_three COMMAND...: the best wall time in seconds
  local best="" start end took
  for _ in 1 2 3; do
    start=$(now)
    "$@" > "$work/out.csv"
    end=$(now)
    took=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
    if [ -z "$best" ] || awk -v t="$took" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$took; fi
  done
  echo "$best"
}
row() {  # row NAME WALL
  awk -v name="$1" -v wall="$2" -v rows="$rows" 'BEGIN { printf "%-48s %8.3f %12.0f\n", name, wall, rows / wall }'
}

echo "rows: $rows, cores: $(nproc)"
printf "%-48s %8s %12s\n" "" "wall s" "rows/s"
row "samplesize-calc --grid" "$(best_of_three "$calc" "${grid[@]}")"
row "samplesize-calc --batch ($(nproc) computing threads)" \
  "$(best_of_three "$calc" --batch --jobs "$(nproc)" "$work/rows.csv")"
row "samplesize-calc --batch --jobs 1 (one thread)" "$(best_of_three "$calc" --batch --jobs 1 "$work/rows.csv")"
# The same results either way: the batch's sample_size column is the grid's.
if cmp -s <(cut -d, -f6 "$work/grid.csv" | tail -n +2) <("$calc" --batch "$work/rows.csv" | cut -d, -f5 | tail -n +2)
then
  echo "the grid's and the batch's sample sizes agree on every row"
else
  echo "the grid's and the batch's sample sizes DIFFER" >&2
  exit 1
fi
