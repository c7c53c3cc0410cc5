#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh build run

cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=Release -DSAMPLESIZE_TESTS=OFF -DSAMPLESIZE_BENCH=OFF
cmake --build build/run -j "$(nproc)" --target samplesize
exec build/run/app/samplesize
