#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from a configured build directory, checks it with lintian (an
# error fails the test), installs it with dpkg, checks what it installed (both programs, the
# dialog under Xvfb, the desktop entry, the metainfo, the manual pages, the icons, the
# copyright file and the changelog), then purges it and checks that its files are gone.
# Usage: scripts/package-test.sh <build directory>      (as root, or as a user with sudo)
set -euo pipefail

if (($# != 1)) || [ ! -f "$1/CMakeCache.txt" ]; then
  echo "usage: $0 <configured build directory>" >&2
  exit 64
fi
build=$(cd "$1" && pwd)

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/lib/install-missing.sh
source "$here/lib/install-missing.sh"
# The package's own build step, lintian, and the validators and tools the checks use.
bash "$here/install-deps.sh" package

package=samplesize
title="Sample Size Calculation for X-Sectional Surveys"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/${package}_${version}_$(dpkg --print-architecture).deb"

passed=()
failed=()
pass() { passed+=("$1"); echo "ok    $1"; }
fail() { failed+=("$1"); echo "FAIL  $1"; }
check() {  # check <description> <command...>: passes when the command succeeds
  local what=$1; shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

summary() {
  echo
  echo "Package test of $package $version: ${#passed[@]} passed, ${#failed[@]} failed"
  local f
  for f in "${failed[@]}"; do echo "  failed: $f"; done
}

installed() { dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; }

# Whatever happens, the machine is left without the package.
cleanup() {
  if dpkg-query -W "$package" >/dev/null 2>&1 && [ -z "${purged:-}" ]; then
    as_root dpkg --purge "$package" >/dev/null 2>&1 || true
  fi
}
trap cleanup EXIT

echo "== Building the package in $build"
cmake --build "$build" --target package
[ -f "$deb" ] || { echo "FAIL  cmake --target package wrote no $deb"; exit 1; }
check "package version is the project's ($version)" \
  test "$(dpkg-deb -f "$deb" Version)" = "$version"

echo "== lintian"
# Errors fail the test; warnings are shown. (As root lintian says it would rather not be.)
run_lintian() {
  local report rc=0
  report=$(lintian --fail-on error --display-info "$deb" 2>&1) || rc=$?
  grep -v 'running with root privileges' <<<"$report" || true
  return "$rc"
}
check "lintian finds no error in $(basename "$deb")" run_lintian

echo "== Installing $deb"
if installed; then echo "note: $package was installed already; the test replaces and then purges it"; fi
if ! as_root dpkg -i "$deb"; then
  echo "dpkg could not configure $package; installing its dependencies"
  apt_get install -f -y -qq || { apt_get update -qq && apt_get install -f -y -qq; }
fi
if ! installed; then
  fail "dpkg installs $package"
  summary
  exit 1
fi
pass "dpkg installs $package"
mapfile -t package_files < <(dpkg -L "$package" | while read -r f; do [ -f "$f" ] && echo "$f"; done)

calc=/usr/bin/samplesize-calc
dialog=/usr/bin/samplesize
desktop=/usr/share/applications/samplesize.desktop
manual=/usr/share/man/man1/samplesize-calc.1.gz
dialog_manual=/usr/share/man/man1/samplesize.1.gz
docs=/usr/share/doc/$package
metainfo=$(printf '%s\n' "${package_files[@]}" | grep '^/usr/share/metainfo/.*\.metainfo\.xml$' || true)

echo "== Installed files"
for f in "$calc" "$dialog" "$desktop" "$manual" "$dialog_manual" "$metainfo" "$docs/copyright" "$docs/changelog.gz"; do
  check "installed: ${f:-a metainfo file}" test -n "$f" -a -f "$f"
done
# The copyright file in the machine-readable format, the project under MIT with its text.
copyright_is_machine_readable() {
  grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' "$docs/copyright" &&
    grep -q '^Upstream-Name: samplesize$' "$docs/copyright" &&
    grep -A1 '^Files: \*$' "$docs/copyright" | grep -q '^Copyright: ' &&
    grep -q '^License: MIT$' "$docs/copyright" &&
    grep -q '^ Permission is hereby granted, free of charge' "$docs/copyright"
}
check "$docs/copyright: machine-readable, the project under MIT" copyright_is_machine_readable
check "$docs/changelog.gz: newest entry is $package ($version)" \
  bash -c "zcat '$docs/changelog.gz' | head -n 1 | grep -q '^$package ($version) '"
for size in 16 32 48 64 128 256; do
  icon=/usr/share/icons/hicolor/${size}x${size}/apps/samplesize.png
  check "icon ${size}x${size} in the hicolor theme" \
    test "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}"
done

echo "== samplesize-calc"
calc_case() {  # calc_case <expected output> <expected exit code> <inputs...>
  local expected=$1 code=$2; shift 2
  local out rc=0
  out=$("$calc" "$@" 2>/dev/null) || rc=$?
  check "samplesize-calc $* gives \"$expected\", exit $code" test "$out|$rc" = "$expected|$code"
}
calc_case 1880 0 5000 2 0.5
calc_case 1200 0 5488 20 2
calc_case "" 2 0 2 0.5
calc_case ERROR 1 abc 2 0.5
check "samplesize-calc --version prints the project's version" \
  test "$("$calc" --version)" = "samplesize-calc $version"
check "samplesize-calc --batch computes a CSV table" \
  test "$(printf 'population,prevalence,max_error\n5000,2,0.5\n' | "$calc" --batch)" = \
       "$(printf 'population,prevalence,max_error,sample_size,fault\n5000,2,0.5,1880,')"

echo "== The dialog under Xvfb"
# Starts the program, waits for its window, asks the window to close as a window manager
# does (WM_DELETE_WINDOW) or with Alt+F4, and prints "<window class> <exit code>". A program
# that does not end is killed after 30 seconds (exit code 137).
dialog_round_trip() {
  local program=$1 title=$2 closer=$3 window class pid code=0
  timeout -s KILL 30 "$program" >&2 &
  pid=$!
  if ! window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) || [ -z "$window" ]; then
    kill "$pid" 2>/dev/null || true
    echo "- no-window"
    return
  fi
  class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
  if [ -n "$closer" ]; then "$closer" "$window"; else xdotool key --clearmodifiers alt+F4; fi
  wait "$pid" || code=$?
  echo "${class:--} $code"
}
closer="" close_way="Alt+F4"
if [ -x "$build/tests/app/wm_close" ]; then closer="$build/tests/app/wm_close" close_way="WM_DELETE_WINDOW"; fi
round_trip=$(xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  bash -c "$(declare -f dialog_round_trip)"'; dialog_round_trip "$@"' _ "$dialog" "$title" "$closer" | tail -n 1) || true
read -r window_class dialog_exit <<<"$round_trip" || true
check "installed dialog shows its window and exits 0 when closed ($close_way)" test "$dialog_exit" = 0
check "window class matches the desktop entry's StartupWMClass" \
  test "$window_class" = "$(sed -n 's/^StartupWMClass=//p' "$desktop")"

echo "== Validators"
validate_desktop() {
  local report
  report=$(desktop-file-validate "$desktop" 2>&1) || { echo "$report"; return 1; }
  [ -n "$report" ] && echo "$report"
  ! grep -q -E ': (error|warning): ' <<<"$report"
}
check "desktop-file-validate $desktop" validate_desktop
check "appstreamcli validate --no-net $metainfo" appstreamcli validate --no-net "$metainfo"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo" 2>/dev/null || true)
check "metainfo launches the installed desktop entry ($launchable)" test -f "/usr/share/applications/$launchable"
check "desktop entry's Icon is the installed theme icon" \
  test "$(sed -n 's/^Icon=//p' "$desktop")" = samplesize
render_manual() {  # render_manual <page> <its NAME line>
  local page warnings
  warnings=$(mktemp)
  page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$1" 2>"$warnings") || { cat "$warnings"; rm -f "$warnings"; return 1; }
  if [ -s "$warnings" ]; then cat "$warnings"; rm -f "$warnings"; return 1; fi
  rm -f "$warnings"
  grep -q -F "$2" <<<"$page" && grep -q '^EXIT STATUS' <<<"$page"
}
check "man -l $manual renders without warnings" \
  render_manual "$manual" "samplesize-calc - sample size of a cross-sectional prevalence survey"
check "man -l $dialog_manual renders without warnings" \
  render_manual "$dialog_manual" "samplesize - dialog for the sample size of a cross-sectional prevalence"

echo "== Removing the package"
if as_root dpkg --purge "$package"; then
  purged=1
  check "dpkg --purge $package" true
else
  check "dpkg --purge $package" false
fi
check "package no longer known to dpkg" bash -c "! dpkg-query -W '$package' >/dev/null 2>&1"
left=()
for f in "${package_files[@]}"; do [ -e "$f" ] && left+=("$f"); done
check "its ${#package_files[@]} files are gone${left:+ (left: ${left[*]})}" test "${#left[@]}" -eq 0
check "its documentation directory $docs is gone" test ! -e "$docs"

summary
((${#failed[@]} == 0))
