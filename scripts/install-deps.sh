#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building, running and testing need; only what is
# missing is installed.
#
#   scripts/install-deps.sh [GROUP...]      (no group: all of them)
#
#   build    what the build itself needs (a packager's build dependencies; make for
#            CMake's default generator, ninja for the one the scripts use)
#   run      what the dialog needs at run time beyond its libraries: its two faces
#   test     the test and benchmark libraries and tools: GoogleTest, Google Benchmark,
#            a virtual X display and the tools that drive and observe it, real window
#            managers (openbox, mutter, KWin with its Breeze frame, xfwm4) and a
#            Wayland compositor, Python with
#            D-Bus and the accessibility bus, clang for the fuzz targets
#   package  building the Debian package (dpkg-shlibdeps, and file, which CPack runs to
#            find the programs), lintian, and the validators and tools of its test
#   cross    the cross compilers and qemu of scripts/cross-test.sh
#   web      the web edition (scripts/web.sh, scripts/web-test.sh): the WebAssembly compiler,
#            Node (npm comes with it or from scripts/web-deps.sh), the headless browser of
#            the tests, the fonts the page ships, dpkg-dev to fetch libcsv's source package,
#            poppler-utils to read the printed page's PDF
#   r        the R package (scripts/r.sh): R with its compilers, testthat, knitr and
#            rmarkdown with pandoc for the vignette
#   r-check  what R CMD check --as-cran needs beyond it (scripts/r-test.sh): tidy and qpdf
#            for its checks of the HTML help and of PDF sizes, and epiR, the package's one
#            suggested package, for the vignette's comparison; a suggested package that is
#            missing sends the check to CRAN's network database
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/lib/install-missing.sh
source "$here/lib/install-missing.sh"

declare -A group=(
  [build]="g++ make cmake ninja-build pkg-config qt6-base-dev libcli11-dev libcsv-dev libxcb1-dev"
  [run]="fonts-liberation fonts-cantarell"
  [test]="libgtest-dev libgmock-dev libbenchmark-dev libqt6test6 fonts-dejavu-core
          xvfb xauth x11-utils xdotool imagemagick python3 python3-dbus dbus at-spi2-core
          openbox mutter kwin-x11 kwin-style-breeze xfwm4 weston xwayland qt6-wayland
          clang libclang-rt-14-dev"
  [package]="dpkg-dev file lintian desktop-file-utils appstream man-db
             xvfb xauth x11-utils xdotool imagemagick"
  [cross]="g++ cmake ninja-build libcli11-dev libcsv-dev libgtest-dev qemu-user
           g++-aarch64-linux-gnu g++-s390x-linux-gnu g++-arm-linux-gnueabihf"
  [web]="cmake ninja-build dpkg-dev python3 emscripten nodejs chromium fonts-liberation fonts-cantarell poppler-utils"
  [r]="r-base-dev r-cran-testthat r-cran-knitr r-cran-rmarkdown pandoc"
  [r-check]="tidy qpdf r-cran-epir"
)

groups=("$@")
((${#groups[@]})) || groups=(build run test package cross r r-check)
packages=()
for g in "${groups[@]}"; do
  [ -n "${group[$g]:-}" ] || { echo "unknown group: $g (build, run, test, package, cross, web, r, r-check)" >&2; exit 64; }
  read -r -d '' -a listed <<<"${group[$g]}" || true  # every line of the group
  packages+=("${listed[@]}")
done
install_missing "${packages[@]}"
