#!/usr/bin/env bash
# Shows that the numbers are the same on other CPUs. For each target it builds the
# numeric core, its tests and samplesize-calc with Debian's cross compiler, runs the
# numeric tests under qemu user emulation, and runs samplesize-calc on a batch of
# generated cases: standard output and exit code must be byte for byte those of the
# native x86-64 samplesize-calc.
#
#   scripts/cross-test.sh [--native-build DIR] [--targets "aarch64 s390x"] [--rows N] [--seed S]
#
#   --native-build DIR  a native build tree whose cli/samplesize-calc is compared against
#                       (built there if missing); default: build/cross-native, made here
#   --targets LIST      any of aarch64 (arm64), armhf (32-bit ARM), s390x (big-endian);
#                       default: "aarch64 s390x"
#   --rows N            random batch cases besides the fixed borderline ones (default 3000)
#   --seed S            seed of the random cases (default 20240601)
#
# Trees: build/cross-<target> (cross build), build/cross-<target>-sysroot (the target's
# GoogleTest and libcsv), build/cross-cases (generator, cases and outputs).
# Exits 0 only when every check of every target passed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

native_build=""
targets="aarch64 s390x"
rows=3000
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

# The hardware comparison tests skip themselves where there is no x87 unit; no other
# test may be skipped.
expected_skip_reason="no x87 unit on this CPU"

jobs=2
started=$SECONDS
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# ---- what this needs ---------------------------------------------------------------

# Host tools: the native compiler and build tools, the cross compilers, qemu. The
# targets' libraries are not installed: installing multiarch libraries ties the target's
# libc6 to the host's exact version, which the archive does not always have for every
# architecture. Their -dev packages are unpacked into a private sysroot instead (below).
install_host_packages() {
  local packages=(g++ cmake ninja-build libcli11-dev libcsv-dev qemu-user)
  for t in $targets; do packages+=("g++-${triplet[$t]}"); done
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  local new_arch=0
  for t in $targets; do
    local arch=${debian_arch[$t]}
    if ! { dpkg --print-architecture; dpkg --print-foreign-architectures; } | grep -qx "$arch"; then
      echo "Adding package architecture $arch (for the target's package lists)"
      "${sudo_cmd[@]}" dpkg --add-architecture "$arch"
      new_arch=1
    elif ! apt-cache show "libcsv-dev:$arch" >/dev/null 2>&1; then
      new_arch=1  # added, but its package lists were never fetched
    fi
  done
  if ((${#missing[@]} || new_arch)); then
    "${sudo_cmd[@]}" apt-get update -qq
  fi
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    mkdir -p build
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
      "${missing[@]}" >build/cross-install.log || { tail -20 build/cross-install.log; return 1; }
  fi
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
  wanted=$(apt-cache policy "${packages[@]}" 2>/dev/null | awk '/^[^ ]/{p=$1} /Candidate:/{print p, $2}')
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
  summary+=("$(printf '  %-8s %-14s %-4s %5ss  %s' "$1" "$2" "$3" "$5" "$4")")
  if [ "$3" = ok ]; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
}

# Runs samplesize-calc on the cases; keeps standard output, standard error and exit code.
run_batch() {  # run_batch OUTPUT_PREFIX COMMAND...
  local prefix=$1; shift
  local rc=0
  "$@" --batch "$cases" >"$prefix.stdout" 2>"$prefix.stderr" || rc=$?
  echo "$rc" >"$prefix.rc"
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
      if (status != "run") print (index(text, reason) ? "expected" : "unexpected") "\t" name
      inside = 0
    }' "$1"
}

native_tree() {
  local dir=${native_build:-$root/build/cross-native}
  if [ -z "$native_build" ] && [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSAMPLESIZE_WERROR=ON \
      -DSAMPLESIZE_GUI=OFF -DSAMPLESIZE_BENCH=OFF -DSAMPLESIZE_TESTS=OFF >/dev/null
  fi
  if [ -z "$native_build" ] || [ ! -x "$dir/cli/samplesize-calc" ]; then
    cmake --build "$dir" -j "$jobs" --target samplesize-calc >&2
  fi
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
         -DSAMPLESIZE_WERROR=ON -DSAMPLESIZE_GUI=OFF -DSAMPLESIZE_BENCH=OFF >"$dir.configure.log" 2>&1 ||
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
  if ((expected > 0 && unexpected == 0)); then
    report "$t" "skips" ok "$expected skipped, each for \"$expected_skip_reason\"" 0
  else
    not_run_tests "$junit" 2>/dev/null | sed 's/^/    not run: /' || true
    report "$t" "skips" FAIL "$unexpected skipped for another reason, $expected for the expected one" 0
  fi

  echo "== $t: batch of $case_count cases under ${emulator[$t]}"
  begin=$SECONDS
  local calc=$dir/cli/samplesize-calc
  if [ ! -x "$calc" ]; then
    report "$t" "batch output" FAIL "no samplesize-calc was built" 0
    return
  fi
  local out=$root/build/cross-cases/$t
  run_batch "$out" "${emulator[$t]}" -L "/usr/${triplet[$t]}" "$calc"
  local native=$root/build/cross-cases/native
  if cmp -s "$native.stdout" "$out.stdout" && cmp -s "$native.rc" "$out.rc"; then
    report "$t" "batch output" ok "$(wc -l <"$out.stdout") lines and exit code $(cat "$out.rc") identical" \
      $((SECONDS - begin))
  else
    diff "$native.stdout" "$out.stdout" | head -20 || true
    report "$t" "batch output" FAIL "differs from native (exit codes $(cat "$native.rc") and $(cat "$out.rc"))" \
      $((SECONDS - begin))
  fi
}

# ---- the run -----------------------------------------------------------------------------

begin=$SECONDS
install_host_packages
report host "packages" ok "cross compilers, qemu-user" $((SECONDS - begin))

echo "== native samplesize-calc and the batch cases"
begin=$SECONDS
mkdir -p build/cross-cases
generator=build/cross-cases/generate_batch_cases
if [ ! -x "$generator" ] || [ tests/cross/generate_batch_cases.cpp -nt "$generator" ]; then
  g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Werror \
    tests/cross/generate_batch_cases.cpp -o "$generator"
fi
cases=$root/build/cross-cases/cases.csv
"$generator" "$rows" "$seed" >"$cases"
case_count=$(($(wc -l <"$cases") - 1))
native_calc=""
if native_dir=$(native_tree) && [ -x "$native_dir/cli/samplesize-calc" ]; then
  native_calc=$native_dir/cli/samplesize-calc
  run_batch build/cross-cases/native "$native_calc"
  report native "batch output" ok "$(wc -l <build/cross-cases/native.stdout) lines, exit code $(cat build/cross-cases/native.rc)" \
    $((SECONDS - begin))
else
  report native "batch output" FAIL "no native samplesize-calc" $((SECONDS - begin))
fi

for t in $targets; do cross_target "$t"; done

echo
echo "cross-test summary ($case_count batch cases, seed $seed, $((SECONDS - started)) s in all)"
printf '%s\n' "${summary[@]}"
echo "cross-test: $passed passed, $failed failed"
((failed == 0))
