#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the R package prevalencesize and installs it into
# the user's R library (R_LIBS_USER, made when missing), and prints where it went.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/install-deps.sh" r
tarball=$(bash "$root/scripts/r-build.sh" "$root/build/r")
library=$(Rscript -e 'cat(path.expand(strsplit(Sys.getenv("R_LIBS_USER"), .Platform$path.sep)[[1]][1]))')
mkdir -p "$library"
MAKEFLAGS=-j"$(nproc)" R CMD INSTALL -l "$library" "$tarball" >"$root/build/r/install.log" 2>&1 ||
  { cat "$root/build/r/install.log" >&2; exit 1; }
echo "prevalencesize is installed in $library"
echo "In R: library(prevalencesize); ?sample_size; vignette(\"planning-a-prevalence-survey\", package = \"prevalencesize\")"
