#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web edition beside the native build on this machine: the size of what the page
# loads (gzip -9), the time to the first paint of a first visit beside an empty page and
# the dialog alone and of a repeat visit from the service worker, calculate() per call
# beside the native CalculateSampleSize, and batch rows per second in the page.
#   bash bench/web/web_benchmark.sh [NATIVE_BUILD_DIR] [ROWS]
# SAMPLESIZE_BASELINE_SITE=DIR adds what a first visit of an earlier build in DIR loads.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
native=$(realpath -m "${1:-build/web/native}")
rows=${2:-1000000}
site=$root/build/web/site
tools=$root/build/web/node

bash scripts/web.sh --build-only "$site" >/dev/null
if [ ! -d "$tools/node_modules" ] || ! cmp -s web/package-lock.json "$tools/package-lock.json"; then
  mkdir -p "$tools" && cp web/package.json web/package-lock.json "$tools/"
  (cd "$tools" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi
[ -f "$native/CMakeCache.txt" ] || cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSAMPLESIZE_GUI=OFF -DSAMPLESIZE_TESTS=OFF -DSAMPLESIZE_BENCH=ON >/dev/null
cmake --build "$native" -j "$(nproc)" --target sample_size_bench samplesize-generate-rows samplesize-calc >/dev/null

echo "== size, gzip -9"
gz() { gzip -9 -c "$@" | wc -c; }
printf '  wasm                       %7d bytes (%d uncompressed)\n' "$(gz "$site/samplesize-core.wasm")" "$(wc -c <"$site/samplesize-core.wasm")"
printf '  module JS (core + wrapper) %7d bytes\n' "$(cat "$site/samplesize-core.mjs" "$site/samplesize.mjs" | gz)"
printf '  page HTML, CSS and JS      %7d bytes\n' "$(cat "$site"/*.html "$site"/*.css "$site"/*.js | gz)"
printf '  fonts                      %7d bytes\n' "$(cat "$site"/fonts/* | gz)"

echo "== native samplesize-calc --batch --jobs 1, $rows rows"
rows_file=$(mktemp)
trap 'rm -f "$rows_file"' EXIT
"$native/bench/cli/samplesize-generate-rows" "$rows" >"$rows_file"
start=$(date +%s.%N)
"$native/cli/samplesize-calc" --batch --jobs 1 "$rows_file" >/dev/null
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" -v n="$rows" 'BEGIN { printf "  %.2f s, %d rows per second\n", e - s, n / (e - s) }'
echo "  (load average: $(cut -d' ' -f1-3 /proc/loadavg))"

echo "== the page in headless Chromium"
SAMPLESIZE_WEB_SITE=$site SAMPLESIZE_NODE_MODULES=$tools/node_modules SAMPLESIZE_NATIVE_BENCH=$native/bench/numeric/sample_size_bench \
  SAMPLESIZE_CALC=$native/cli/samplesize-calc SAMPLESIZE_ROWS_GENERATOR=$native/bench/cli/samplesize-generate-rows \
  SAMPLESIZE_CASES_GENERATOR=/nonexistent SAMPLESIZE_BENCH_ROWS=$rows \
  node bench/web/measure.mjs
