#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Batch mode of samplesize-calc on a file of realistic rows (1,000,000 unless told),
# beside the same batch scripted in R: data.table (fread, the formula vectorised,
# fwrite, on one thread) and base R (read.csv, write.csv). Best of three runs each.
#   bash bench/cli/batch_benchmark.sh [BUILD_DIR] [ROWS]
# BUILD_DIR defaults to build/release. R is optional: without it (Debian packages
# r-base-core and r-cran-data.table) its rows say "skipped".
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build/release}" && pwd)
rows=${2:-1000000}
calc=$build/cli/samplesize-calc
generate=$build/bench/cli/samplesize-generate-rows
for program in "$calc" "$generate"; do
  [ -x "$program" ] || { echo "not built: $program" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$generate" "$rows" > "$work/rows.csv"
cat "$work/rows.csv" > /dev/null  # the same warm page cache for every tool

now() { date +%s.%N; }

# best_of_three OUTPUT COMMAND...: the best wall time in seconds; the command's own
# standard output of that run (R prints its inner time) is left in OUTPUT.last.
best_of_three() {
  local output=$1 best="" start end took
  shift
  for _ in 1 2 3; do
    start=$(now)
    "$@" > "$output.this"
    end=$(now)
    took=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
    if [ -z "$best" ] || awk -v t="$took" -v b="$best" 'BEGIN { exit !(t < b) }'; then
      best=$took
      mv "$output.this" "$output.last"
    fi
  done
  echo "$best"
}

row() {  # row NAME WALL [INNER]
  awk -v name="$1" -v wall="$2" -v inner="${3:--}" -v rows="$rows" 'BEGIN {
    printf "%-44s %8.3f %12.0f %10s\n", name, wall, rows / wall, inner }'
}

echo "rows: $rows ($(du -h "$work/rows.csv" | cut -f1)), cores: $(nproc)"
printf "%-44s %8s %12s %10s\n" "" "wall s" "rows/s" "inside R s"

wall=$(best_of_three "$work/jobs" "$calc" --batch --jobs "$(nproc)" "$work/rows.csv")
row "samplesize-calc --batch ($(nproc) computing threads)" "$wall"
"$calc" --batch "$work/rows.csv" > "$work/ours.csv"
wall=$(best_of_three "$work/one" "$calc" --batch --jobs 1 "$work/rows.csv")
row "samplesize-calc --batch --jobs 1 (one thread)" "$wall"
# The same rows as a cluster survey: the design effect's column gives way to icc and
# cluster_size, which compute it row by row.
awk -F, -v OFS=, 'NR == 1 { print $1, $2, $3, "icc", "cluster_size"; next }
                  { print $1, $2, $3, "0.0" (NR % 9 + 1), 5 + NR % 40 }' "$work/rows.csv" > "$work/clusters.csv"
wall=$(best_of_three "$work/clusters" "$calc" --batch --jobs 1 "$work/clusters.csv")
row "the same with icc, cluster_size (one thread)" "$wall"

r_ready=yes
command -v Rscript > /dev/null || r_ready="skipped: Rscript not installed (r-base-core)"
if [ "$r_ready" = yes ] && ! Rscript -e 'library(data.table)' > /dev/null 2>&1; then
  r_ready="skipped: data.table not installed (r-cran-data.table)"
fi
if [ "$r_ready" = yes ]; then
  wall=$(best_of_three "$work/dt" Rscript "$here/datatable_batch.R" "$work/rows.csv" "$work/dt.csv")
  row "R data.table fread/fwrite, one thread" "$wall" "$(cat "$work/dt.last")"
  wall=$(best_of_three "$work/base" Rscript "$here/base_r_batch.R" "$work/rows.csv" "$work/base.csv")
  row "base R read.csv/write.csv" "$wall" "$(cat "$work/base.last")"
  # R computes in doubles, without the extended precision and the rounding to six-byte
  # reals at fixed points; say how often that shows.
  differ=$(paste -d, <(cut -d, -f5 "$work/ours.csv") <(cut -d, -f5 "$work/dt.csv") |
           awk -F, 'NR > 1 && $1 != $2 { n++ } END { print n + 0 }')
  echo "rows where R's double-precision result differs from samplesize-calc's: $differ"
else
  echo "R data.table and base R: $r_ready"
fi
