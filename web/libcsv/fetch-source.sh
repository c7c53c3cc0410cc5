#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fetches Debian's source package of libcsv into a build folder, through an APT setup of
# the build's own (a deb-src entry for bookworm), so that the system's sources stay as
# they are. The page's batch mode compiles its parser for WebAssembly from there.
#   fetch-source.sh DIR     leaves the unpacked source in DIR/source and its version in DIR/version
set -euo pipefail

dir=$(realpath -m "$1")
[ -f "$dir/source/libcsv.c" ] && [ -s "$dir/version" ] && exit 0

apt_dir=$dir/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$dir/download"
echo "deb-src http://deb.debian.org/debian bookworm main" >"$apt_dir/sources.list"
options=(
  -o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o "Dir::Etc::sourceparts=-"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root"
)
apt-get "${options[@]}" update -qq
(cd "$dir/download" && apt-get "${options[@]}" source -qq libcsv)

unpacked=$(find "$dir/download" -mindepth 1 -maxdepth 1 -type d -name 'libcsv-*' | head -n 1)
[ -f "$unpacked/libcsv.c" ] || { echo "libcsv source: libcsv.c not found in $dir/download" >&2; exit 1; }
rm -rf "$dir/source"
cp -r "$unpacked" "$dir/source"
dsc=$(find "$dir/download" -maxdepth 1 -name 'libcsv_*.dsc' | head -n 1)
sed -n 's/^Version: //p' "$dsc" >"$dir/version"
