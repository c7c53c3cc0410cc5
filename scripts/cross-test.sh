#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Shows that the numbers are the same on other CPUs. For each target it builds the
# numeric core, its tests and samplesize-calc with Debian's cross compiler, runs the
# numeric tests under qemu user emulation, and runs samplesize-calc on a batch of
# generated cases and on the borderline ones one at a time: standard output, standard
# error and exit code must be byte for byte those of the native x86-64 samplesize-calc.
#
#   scripts/cross-test.sh [--native-build DIR] [--targets "aarch64 s390x"] [--rows N] [--seed S]
#
#   --native-build DIR  a native build tree, configured with the tests on, whose
#                       cli/samplesize-calc is compared against and whose
#                       tests/cross/generate_batch_cases writes the cases (both brought up
#                       to date there); default: build/cross-native, made here
#   --targets LIST      any of aarch64 (arm64), s390x (64-bit big-endian), armhf (32-bit
#                       ARM, where the arithmetic runs on its two-word 128-bit type);
#                       default: "aarch64 s390x armhf"
#   --rows N            random batch cases besides the fixed borderline ones (default 5000)
#   --seed S            seed of the random cases (default 20240601)
#
# Trees: build/cross-<target> (cross build), build/cross-<target>-sysroot (the target's
# GoogleTest and libcsv), build/cross-cases (the cases and the outputs of each run).
# Exits 0 only when every check of every target passed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

native_build=""
targets="aarch64 s390x armhf"
rows=5000
seed=20240601
while (($#)); do
  case $1 in
    --native-build) native_build=$2; shift 2 ;;
    --targets) targets=$2; shift 2 ;;
    --rows) rows=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    *) echo "usage: $0 [--native-build DIR] [--targets LIST] [--rows N] [--seed S]" >&2; exit 64 ;;
  esac
done

declare -A triplet=([aarch64]=aarch64-linux-gnu [armhf]=arm-linux-gnueabihf [s390x]=s390x-linux-gnu)
declare -A debian_arch=([aarch64]=arm64 [armhf]=armhf [s390x]=s390x)
declare -A emulator=([aarch64]=qemu-aarch64 [armhf]=qemu-arm [s390x]=qemu-s390x)
for t in $targets; do
  [[ -n ${triplet[$t]:-} ]] || { echo "unknown target: $t (aarch64, armhf, s390x)" >&2; exit 64; }
done

# The tests that compare with the x87 unit itself skip themselves on other CPUs, saying
# so; no other test may be skipped. (A skip's message is matched with this pattern.)
expected_skip_reason="x87 unit"

jobs=2
started=$SECONDS
# shellcheck source=SCRIPTDIR/lib/install-missing.sh
source "$root/scripts/lib/install-missing.sh"

# ---- what this needs ---------------------------------------------------------------

# Host tools: the native compiler and build tools, the cross compilers, qemu. The
# targets' libraries are not installed: installing multiarch libraries ties the target's
# libc6 to the host's exact version, which the archive does not always have for every
# architecture. Their -dev packages are unpacked into a private sysroot instead (below),
# from the package lists of the targets' architectures, which are added here.
install_host_packages() {
  bash "$root/scripts/install-deps.sh" cross || return 1
  local update=0
  for t in $targets; do
    local arch=${debian_arch[$t]}
    if ! { dpkg --print-architecture; dpkg --print-foreign-architectures; } | grep -qx "$arch"; then
      echo "Adding package architecture $arch (for the target's package lists)"
      as_root dpkg --add-architecture "$arch"
      update=1
    fi
  done
  target_candidates || update=1  # an architecture whose package lists were never fetched
  if ((update)); then
    apt_get update -qq
    target_candidates || { echo "the archive has no libgtest-dev or libcsv-dev for one of: $targets" >&2; return 1; }
  fi
}

# The versions of the targets' libraries the archive offers, "package:arch version" a
# line, in $candidates; false when one has none.
target_library_packages() { for t in $targets; do echo "libgtest-dev:${debian_arch[$t]} libcsv-dev:${debian_arch[$t]}"; done; }
target_candidates() {
  # shellcheck disable=SC2046
  candidates=$(apt-cache policy $(target_library_packages) 2>/dev/null |
    awk '/^[^ ]/ {p = $1; sub(/:$/, "", p)} /Candidate:/ && $2 != "(none)" {print p, $2}')
  [ "$(grep -c '' <<<"$candidates")" -eq $((2 * $(wc -w <<<"$targets"))) ]
}

# The target's GoogleTest and libcsv, from Debian's packages for that architecture,
# unpacked (not installed) into build/cross-<target>-sysroot. Only their static
# libraries are kept, so that the programs need nothing at run time beyond the cross
# toolchain's own C and C++ runtime, which qemu finds through -L.
prepare_sysroot() {
  local t=$1 arch=${debian_arch[$1]}
  local sysroot=$root/build/cross-$t-sysroot
  local packages=("libgtest-dev:$arch" "libcsv-dev:$arch")
  local wanted
  wanted=$(grep -e "^libgtest-dev:$arch " -e "^libcsv-dev:$arch " <<<"$candidates")
  if [ -f "$sysroot/.packages" ] && [ "$(cat "$sysroot/.packages")" = "$wanted" ]; then
    return 0
  fi
  rm -rf "$sysroot" && mkdir -p "$sysroot/.debs" || return 1
  (cd "$sysroot/.debs" && apt-get download -qq "${packages[@]}") || return 1
  local deb
  for deb in "$sysroot"/.debs/*.deb; do dpkg-deb -x "$deb" "$sysroot" || return 1; done
  find "$sysroot/usr/lib" -name '*.so*' -delete
  local lib
  for lib in libcsv.a libgtest.a libgtest_main.a; do
    [ -f "$sysroot/usr/lib/${triplet[$t]}/$lib" ] || { echo "no $lib for $arch" >&2; return 1; }
  done
  rm -rf "$sysroot/.debs"
  echo "$wanted" >"$sysroot/.packages"
}

# ---- checks and their report ---------------------------------------------------------

summary=()
passed=0
failed=0
report() {  # report TARGET CHECK ok|FAIL DETAIL SECONDS
  summary+=("$(printf '  %-8s %-16s %-4s %4ss  %s' "$1" "$2" "$3" "$5" "$4")")
  if [ "$3" = ok ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}

# Runs samplesize-calc on the batch file; one transcript of standard output, standard
# error and exit code.
run_batch() {  # run_batch TRANSCRIPT CASES_FILE COMMAND... (its options last)
  local transcript=$1 file=$2; shift 2
  local rc=0
  "$@" --batch "$file" >"$transcript.stdout" 2>"$transcript.stderr" || rc=$?
  { cat "$transcript.stdout"; echo "--- standard error"; cat "$transcript.stderr"; echo "--- exit code $rc"; } \
    >"$transcript"
  rm -f "$transcript.stdout" "$transcript.stderr"
}

# Runs samplesize-calc once for each borderline case (four lines each); one transcript.
run_singles() {  # run_singles TRANSCRIPT COMMAND...
  local transcript=$1; shift
  local n p e d rc number=0
  : >"$transcript"
  while IFS= read -r n && IFS= read -r p && IFS= read -r e && IFS= read -r d; do
    number=$((number + 1))
    rc=0
    "$@" -- "$n" "$p" "$e" "$d" >"$transcript.stdout" 2>"$transcript.stderr" || rc=$?
    { echo "--- case $number"; cat "$transcript.stdout"; echo "--- standard error";
      cat "$transcript.stderr"; echo "--- exit code $rc"; } >>"$transcript"
  done <"$singles"
  rm -f "$transcript.stdout" "$transcript.stderr"
}

# "0 x40, 1 x20, 2 x14": how often each exit code occurs in a transcript.
exit_codes() {
  grep -- '^--- exit code' "$1" | awk '{print $4}' | sort -n | uniq -c |
    awk '{printf "%s%s x%s", sep, $2, $1; sep=", "}'
}

# compare CHECK TARGET TRANSCRIPT_NAME SECONDS_AT_START
compare() {
  local check=$1 t=$2 name=$3 begin=$4
  local native=$root/build/cross-cases/native-$name ours=$root/build/cross-cases/$t-$name
  if [ -s "$native" ] && cmp -s "$native" "$ours"; then
    report "$t" "$check" ok "identical: $(grep -c '' "$ours") lines; exit codes $(exit_codes "$ours")" \
      $((SECONDS - begin))
  else
    diff "$native" "$ours" | head -20 || true
    report "$t" "$check" FAIL "differs from native: see build/cross-cases/{native,$t}-$name" $((SECONDS - begin))
  fi
}

# Not-run tests of a ctest JUnit file: "expected|unexpected<TAB>name" per line.
not_run_tests() {
  awk -v reason="$expected_skip_reason" '
    /<testcase / {
      name = $0; sub(/.*<testcase name="/, "", name); sub(/".*/, "", name); sub(/  #.*/, "", name)
      status = $0; sub(/.* status="/, "", status); sub(/".*/, "", status)
      inside = 1; text = ""
    }
    inside { text = text $0 "\n" }
    /<\/testcase>/ {
      if (status != "run") print (text ~ reason ? "expected" : "unexpected") "\t" name
      inside = 0
    }' "$1"
}

# The native build tree: its samplesize-calc is what the targets are compared against,
# and its generate_batch_cases writes the cases. Both are brought up to date there.
native_tree() {
  local dir=${native_build:-$root/build/cross-native}
  if [ -z "$native_build" ] && [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSAMPLESIZE_WERROR=ON \
      -DSAMPLESIZE_GUI=OFF -DSAMPLESIZE_BENCH=OFF -DSAMPLESIZE_TESTS=ON >/dev/null
  fi
  cmake --build "$dir" -j "$jobs" --target samplesize-calc generate_batch_cases >&2
  echo "$dir"
}

cross_target() {
  local t=$1
  local dir=$root/build/cross-$t
  local tc=$root/cmake/toolchains/${triplet[$t]}.cmake
  local begin=$SECONDS

  echo "== $t: cross build"
  if ! prepare_sysroot "$t"; then
    report "$t" "build" FAIL "the target's libgtest-dev/libcsv-dev could not be unpacked" $((SECONDS - begin))
    return
  fi
  if ! cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$tc" \
         -DCMAKE_PREFIX_PATH="$root/build/cross-$t-sysroot/usr" -DCMAKE_BUILD_TYPE=Release \
         -DSAMPLESIZE_WERROR=ON -DSAMPLESIZE_GUI=OFF -DSAMPLESIZE_BENCH=OFF -DSAMPLESIZE_TESTS=ON \
         >"$dir.configure.log" 2>&1 ||
     ! cmake --build "$dir" -j "$jobs" --target tests/numeric/all cli/all; then
    [ -f "$dir.configure.log" ] && tail -20 "$dir.configure.log"
    report "$t" "build" FAIL "configure or build failed" $((SECONDS - begin))
    return
  fi
  report "$t" "build" ok "numeric, tests/numeric, cli for ${triplet[$t]}" $((SECONDS - begin))

  echo "== $t: numeric tests under ${emulator[$t]}"
  begin=$SECONDS
  local junit=$dir/numeric-tests.xml
  rm -f "$junit"
  local ctest_ok=1
  ctest --test-dir "$dir/tests/numeric" -j "$jobs" --output-on-failure --output-junit "$junit" ||
    ctest_ok=0
  local total=0 expected=0 unexpected=0
  if [ -f "$junit" ]; then
    total=$(grep -c '<testcase ' "$junit" || true)
    expected=$(not_run_tests "$junit" | grep -c '^expected' || true)
    unexpected=$(not_run_tests "$junit" | grep -c '^unexpected' || true)
  fi
  if ((ctest_ok && total > 0)); then
    report "$t" "numeric tests" ok "$((total - expected - unexpected)) passed, $((expected + unexpected)) skipped, of $total" $((SECONDS - begin))
  else
    report "$t" "numeric tests" FAIL "ctest failed or ran no test ($total tests)" $((SECONDS - begin))
  fi
  not_run_tests "$junit" 2>/dev/null | sed 's/^/    not run, /' || true
  if ((expected > 0 && unexpected == 0)); then
    report "$t" "skips" ok "$expected skipped, each for lack of the x87 unit" 0
  else
    report "$t" "skips" FAIL "$unexpected skipped for another reason, $expected for the expected one" 0
  fi

  local calc=$dir/cli/samplesize-calc
  if [ ! -x "$calc" ]; then
    report "$t" "samplesize-calc" FAIL "was not built" 0
    return
  fi
  local run=("${emulator[$t]}" -L "/usr/${triplet[$t]}" "$calc")
  echo "== $t: batch of $case_count cases under ${emulator[$t]}"
  begin=$SECONDS
  run_batch "$root/build/cross-cases/$t-batch" "$cases" "${run[@]}"
  compare "batch run" "$t" batch $begin
  echo "== $t: the survey designs and margins of $design_count cases each under ${emulator[$t]}"
  begin=$SECONDS
  run_batch "$root/build/cross-cases/$t-designs" "$designs" "${run[@]}"
  compare "design batch" "$t" designs $begin
  begin=$SECONDS
  run_batch "$root/build/cross-cases/$t-margins" "$margins" "${run[@]}" --margin --decimals 3
  compare "margin batch" "$t" margins $begin
  echo "== $t: $single_count borderline cases one at a time under ${emulator[$t]}"
  begin=$SECONDS
  run_singles "$root/build/cross-cases/$t-single" "${run[@]}"
  compare "single runs" "$t" single $begin
}

# ---- the run -----------------------------------------------------------------------------

begin=$SECONDS
install_host_packages
report host "packages" ok "cross compilers, qemu-user" $((SECONDS - begin))

echo "== native samplesize-calc and the batch cases"
begin=$SECONDS
mkdir -p build/cross-cases
rm -f build/cross-cases/native-* build/cross-cases/*-batch build/cross-cases/*-single \
  build/cross-cases/*-designs build/cross-cases/*-margins
if ! native_dir=$(native_tree) || [ ! -x "$native_dir/cli/samplesize-calc" ] ||
   [ ! -x "$native_dir/tests/cross/generate_batch_cases" ]; then
  report native "samplesize-calc" FAIL "it or the case generator could not be built; no target run" $((SECONDS - begin))
  printf '%s\n' "${summary[@]}"
  echo "cross-test: $passed passed, $failed failed"
  exit 1
fi
generator=$native_dir/tests/cross/generate_batch_cases
cases=$root/build/cross-cases/cases.csv
singles=$root/build/cross-cases/cases-single.txt
designs=$root/build/cross-cases/designs.csv
margins=$root/build/cross-cases/margins.csv
"$generator" batch "$rows" "$seed" >"$cases"
# Fewer design and margin rows: a margin is a search of several calculations.
design_count=$(( rows / 5 > 200 ? rows / 5 : 200 ))
"$generator" designs "$design_count" "$seed" >"$designs"
"$generator" margins "$design_count" "$seed" >"$margins"
"$generator" single >"$singles"
case_count=$(($(grep -c '' "$cases") - 1))
single_count=$(($(grep -c '' "$singles") / 4))
run_batch build/cross-cases/native-batch "$cases" "$native_dir/cli/samplesize-calc"
run_batch build/cross-cases/native-designs "$designs" "$native_dir/cli/samplesize-calc"
run_batch build/cross-cases/native-margins "$margins" "$native_dir/cli/samplesize-calc" --margin --decimals 3
run_singles build/cross-cases/native-single "$native_dir/cli/samplesize-calc"
report native "samplesize-calc" ok "$native_dir/cli/samplesize-calc" $((SECONDS - begin))

for t in $targets; do cross_target "$t"; done

echo
echo "cross-test summary ($case_count batch cases, seed $seed; $single_count single runs; $((SECONDS - started)) s in all)"
printf '%s\n' "${summary[@]}"
echo "cross-test: $passed passed, $failed failed"
((failed == 0))
