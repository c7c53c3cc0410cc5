#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the batch fuzz target with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# and runs it on one core, from the seeds in corpus/ (see README.md).
#   bash tests/cli/fuzz/run.sh [SECONDS] [BUILD_DIR]
# SECONDS defaults to 600, BUILD_DIR to build/fuzz. New inputs go to BUILD_DIR/corpus-batch,
# failing ones (crash-, leak-, oom-, timeout-) to BUILD_DIR/artifacts, the fuzzer's log to BUILD_DIR/fuzz-0.log.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
seconds=${1:-600}
build=${2:-$root/build/fuzz}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DSAMPLESIZE_FUZZ=ON -DSAMPLESIZE_TESTS=ON -DSAMPLESIZE_SANITIZE=ON -DSAMPLESIZE_GUI=OFF -DSAMPLESIZE_BENCH=OFF > /dev/null
cmake --build "$build" -j2 --target batch_fuzz
mkdir -p "$build/corpus-batch" "$build/artifacts"
cd "$build"
"$build/tests/cli/fuzz/batch_fuzz" -jobs=1 -workers=1 -max_total_time="$seconds" -rss_limit_mb=2048 \
  -timeout=10 -max_len=4096 -dict="$here/batch.dict" -artifact_prefix="$build/artifacts/" \
  -print_final_stats=1 "$build/corpus-batch" "$here/corpus"
tail -n 30 "$build/fuzz-0.log"
# A slow-unit-* file is only an input that took long on a busy machine.
if compgen -G "$build/artifacts/[clot][reio]*-*" > /dev/null; then
  echo "failing inputs in $build/artifacts" >&2
  exit 1
fi
