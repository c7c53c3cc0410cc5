#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The R package: built by its build step, checked as CRAN checks it (without the checks
# that need the network, and without the PDF manual), installed into a private library,
# and compared with samplesize-calc --batch of BUILD_DIR on the cross test's generated
# cases. Fails on a check ERROR or WARNING, or on any row that differs.
#
#   scripts/r-test.sh BUILD_DIR        (a build with the tests: samplesize-calc and
#                                       tests/cross/generate_batch_cases)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: scripts/r-test.sh BUILD_DIR}" && pwd)
calc=$build/cli/samplesize-calc
generate=$build/tests/cross/generate_batch_cases
for program in "$calc" "$generate"; do
  [ -x "$program" ] || { echo "not built: $program" >&2; exit 1; }
done

bash "$root/scripts/install-deps.sh" r r-check
out=$build/r
tarball=$(bash "$root/scripts/r-build.sh" "$out")
echo "R package: $tarball ($(du -k "$tarball" | cut -f1) KiB)"

# The package's own code is compiled with -Wall -pedantic, whose warnings the check reports.
makevars=$out/Makevars-check
printf 'CXX20FLAGS = -g -O2 -Wall -pedantic\n' >"$makevars"
export R_MAKEVARS_USER=$makevars MAKEFLAGS=-j2
export _R_CHECK_CRAN_INCOMING_REMOTE_=false _R_CHECK_SYSTEM_CLOCK_=false
(cd "$out" && R CMD check --as-cran --no-manual "$tarball" >"$out/check.out" 2>&1) || true
log=$out/prevalencesize.Rcheck/00check.log
[ -f "$log" ] || { cat "$out/check.out"; exit 1; }
grep -E "\.\.\. (NOTE|WARNING|ERROR)$" -A6 "$log" || true
status=$(grep -E "^Status:" "$log" || echo "Status: none")
echo "R CMD check --as-cran: $status"
if grep -qE "(ERROR|WARNING)" <<<"$status" || [ "$status" = "Status: none" ]; then
  cat "$out/check.out"
  exit 1
fi

library=$out/library
rm -rf "$library" && mkdir -p "$library"
R CMD INSTALL -l "$library" "$tarball" >"$out/install.log" 2>&1 || { cat "$out/install.log"; exit 1; }

cases=$out/cases
mkdir -p "$cases"
"$generate" batch 5000 20240617 >"$cases/plain.in.csv"
"$generate" designs 5000 20240617 >"$cases/designs.in.csv"
"$generate" margins 5000 20240617 >"$cases/margins.in.csv"
# The batch leaves out the malformed rows and warns about design effects: both expected.
"$calc" --batch --jobs 1 "$cases/plain.in.csv" >"$cases/plain.csv" 2>/dev/null || true
"$calc" --batch --jobs 1 "$cases/designs.in.csv" >"$cases/designs.csv" 2>/dev/null || true
"$calc" --margin --batch --jobs 1 "$cases/margins.in.csv" >"$cases/margins.csv" 2>/dev/null || true
Rscript "$root/tests/r/compare_with_batch.R" "$library" \
  sample_size "$cases/plain.csv" sample_size "$cases/designs.csv" margin_of_error "$cases/margins.csv" \
  design_effect "$cases/designs.csv"
