#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The dialog's calculation on the defaults (CalculateSampleSize, texts in, result text
# out) beside a replica of the same steps on the x87 unit without flag tests, in turn:
# ROUNDS rounds (5 unless told), each benchmark a new process in every round. Prints
# every round, then each side's median and its spread between processes, and the ratio
# of the medians.
#   bash bench/numeric/core_rounds.sh X87_REPLICA [BUILD_DIR] [ROUNDS]
# X87_REPLICA is the replica's built benchmark program (its BM_Calculate is run);
# BUILD_DIR defaults to build/release.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
replica=${1:?usage: core_rounds.sh X87_REPLICA [BUILD_DIR] [ROUNDS]}
build=$(cd "${2:-$here/../../build/release}" && pwd)
rounds=${3:-5}
ours=$build/bench/numeric/sample_size_bench
for program in "$replica" "$ours"; do
  [ -x "$program" ] || { echo "not built: $program" >&2; exit 1; }
done

# ns PROGRAM FILTER: the CPU time per call of the one benchmark FILTER selects.
ns() {
  "$1" --benchmark_filter="$2" --benchmark_min_time=0.5 --benchmark_format=csv 2>/dev/null |
    awk -F, 'NR > 1 { printf "%.1f", $4 }'
}

printf "%-6s %12s %12s\n" round "x87 ns" "ours ns"
x87=() mine=()
for round in $(seq "$rounds"); do
  x87+=("$(ns "$replica" 'BM_Calculate$')")
  mine+=("$(ns "$ours" '^Ours/defaults$')")
  printf "%-6s %12s %12s\n" "$round" "${x87[-1]}" "${mine[-1]}"
done

# stat median|spread VALUES...: the median, or the spread in percent (the largest over
# the smallest, less one).
stat() {
  local what=$1
  shift
  printf "%s\n" "$@" | sort -g | awk -v what="$what" '{ v[NR] = $1 } END {
    if (what == "median") printf "%.1f", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    else printf "%.1f", 100 * (v[NR] / v[1] - 1) }'
}
for side in x87 ours; do
  if [ "$side" = x87 ]; then values=("${x87[@]}"); else values=("${mine[@]}"); fi
  printf "%-6s median %7s ns, spread between processes %5s %%\n" "$side" \
    "$(stat median "${values[@]}")" "$(stat spread "${values[@]}")"
done
awk -v a="$(stat median "${mine[@]}")" -v b="$(stat median "${x87[@]}")" \
  'BEGIN { printf "ours / x87: %.2f\n", a / b }'
