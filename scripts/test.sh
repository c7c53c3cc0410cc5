#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything with warnings as errors, and runs every
# test: once in an optimised build, once with address and undefined-behaviour sanitizers.
# The tests and benchmarks are off in a plain build; here they are turned on, and the
# configure step stops when a tool they need is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
build_and_test() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DSAMPLESIZE_WERROR=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

build_and_test build/release -DCMAKE_BUILD_TYPE=Release -DSAMPLESIZE_TESTS=ON -DSAMPLESIZE_BENCH=ON
# The web edition: the core in WebAssembly, in Node and in headless Chromium, beside this
# build's samplesize-calc.
SAMPLESIZE_WERROR=ON bash scripts/web-test.sh build/release
# The same numbers on other CPUs: aarch64, big-endian s390x and 32-bit ARM under qemu.
bash scripts/cross-test.sh --native-build build/release
# The Debian package: built, installed with dpkg, checked, purged.
bash scripts/package-test.sh build/release
# The R package: built, checked as CRAN checks it, installed, compared with the batch.
bash scripts/r-test.sh build/release
build_and_test build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSAMPLESIZE_SANITIZE=ON -DSAMPLESIZE_TESTS=ON -DSAMPLESIZE_BENCH=OFF
