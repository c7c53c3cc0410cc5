#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web edition's tests: installs what is missing, builds the static folder, installs
# the test tools from web/package-lock.json, builds the native samplesize-calc and the case
# generators to compare with, and runs the tests in Node and in headless Chromium.
#   bash scripts/web-test.sh [NATIVE_BUILD_DIR]     default: build/web/native, made here
# SAMPLESIZE_SCREENSHOT=docs/web.png also writes the page's screenshot there, and
# SAMPLESIZE_PHONE_SCREENSHOT=docs/web-phone.png the page's on a phone of 390 x 844.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

native=$(realpath -m "${1:-build/web/native}")
site=$root/build/web/site
tools=$root/build/web/node

bash scripts/web.sh --build-only "$site"

# The test tools, exactly as the lock file pins them; no browser is downloaded.
if [ ! -d "$tools/node_modules" ] || ! cmp -s web/package-lock.json "$tools/package-lock.json"; then
  mkdir -p "$tools"
  cp web/package.json web/package-lock.json "$tools/"
  (cd "$tools" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi

# The native side of the comparisons: samplesize-calc, the benchmarks' row generator and the
# cross test's case generator, from the given build (its tests and benchmarks on).
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSAMPLESIZE_GUI=OFF -DSAMPLESIZE_TESTS=ON -DSAMPLESIZE_BENCH=ON >/dev/null
fi
cmake --build "$native" -j "$(nproc)" --target samplesize-calc samplesize-generate-rows generate_batch_cases >/dev/null
generator=$native/tests/cross/generate_batch_cases

export SAMPLESIZE_WEB_SITE=$site
export SAMPLESIZE_NODE_MODULES=$tools/node_modules
export SAMPLESIZE_CALC=$native/cli/samplesize-calc
export SAMPLESIZE_ROWS_GENERATOR=$native/bench/cli/samplesize-generate-rows
export SAMPLESIZE_CASES_GENERATOR=$generator
export CHROMIUM=${CHROMIUM:-/usr/bin/chromium}
for shot in SAMPLESIZE_SCREENSHOT SAMPLESIZE_PHONE_SCREENSHOT; do
  if [ -n "${!shot:-}" ]; then
    printf -v "$shot" '%s' "$(realpath -m "${!shot}")"
    export "${shot?}"
  fi
done
exec node --test --test-concurrency=1 tests/web/
