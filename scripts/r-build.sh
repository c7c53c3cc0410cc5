#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The R package's build step: lays out the source package prevalencesize in
# OUTDIR/prevalencesize (r/ with the project's numeric core, fault base and shared
# calculation library copied into src/, and the version header that CMake would write),
# then runs R CMD build there. The CSV batch session (calc/batch/) stays out: R
# vectorises by itself. Prints the tarball's path.
#
#   scripts/r-build.sh [OUTDIR]        (default build/r)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$root/build/r}" && cd "${1:-$root/build/r}" && pwd)

version=$(sed -n 's/^project(samplesize VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
package_version=$(sed -n 's/^Version: *//p' "$root/r/DESCRIPTION")
if [ "$version" != "$package_version" ]; then
  echo "r/DESCRIPTION has Version $package_version, the project is $version" >&2
  exit 1
fi

stage=$out/prevalencesize
rm -rf "$stage"
mkdir -p "$stage"
cp -R "$root/r/." "$stage/"
src=$stage/src
mkdir -p "$src/include"
# Sources and private headers flat in src/ (R compiles every source there; no two share
# a name), public headers under include/ as the project's include folders lay them out.
for layer in arithmetic text survey; do
  cp "$root/numeric/$layer"/*.cpp "$src/"
  cp "$root/numeric/$layer"/*.h "$src/" 2>/dev/null || true
  cp -R "$root/numeric/$layer/include/." "$src/include/"
done
cp -R "$root/fault/include/." "$src/include/"
cp "$root/calc"/*.cpp "$src/"
cp -R "$root/calc/include/." "$src/include/"
sed "s/@PROJECT_VERSION@/$version/" "$root/cmake/version.h.in" >"$src/version.h"

cd "$out"
R CMD build --no-manual "$stage" >"$out/build.log" 2>&1 || { cat "$out/build.log" >&2; exit 1; }
echo "$out/prevalencesize_$version.tar.gz"
