#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The web edition: installs what is missing, builds the static folder of the page (the
# core in WebAssembly, the page, its fonts and licences) and serves it.
#   bash scripts/web.sh                     build into build/web/site, serve on http://127.0.0.1:8080
#   bash scripts/web.sh --build-only OUTDIR only build the static folder, into OUTDIR
set -euo pipefail
cd "$(dirname "$0")/.."

serve=1
site=build/web/site
case "${1:-}" in
  --build-only)
    [ $# -eq 2 ] || { echo "usage: bash scripts/web.sh [--build-only OUTDIR]" >&2; exit 64; }
    serve=0
    site=$2
    ;;
  "") ;;
  *) echo "usage: bash scripts/web.sh [--build-only OUTDIR]" >&2; exit 64 ;;
esac
site=$(realpath -m "$site")

bash scripts/web-deps.sh

# Debian's emscripten runs its JavaScript optimizer with the node on the PATH, which must
# find Debian's acorn.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build/web/cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DSAMPLESIZE_WEB=ON \
  -DSAMPLESIZE_WERROR="${SAMPLESIZE_WERROR:-OFF}" \
  -DSAMPLESIZE_GUI=OFF -DSAMPLESIZE_TESTS=OFF -DSAMPLESIZE_BENCH=OFF -DSAMPLESIZE_WEB_SITE="$site" >/dev/null
cmake --build build/web/cmake -j "$(nproc)"
echo "The web edition is in $site"

if ((serve)); then
  echo "Serving it on http://127.0.0.1:8080/ (Ctrl+C ends)"
  exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$site"
fi
