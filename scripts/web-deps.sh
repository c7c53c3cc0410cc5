#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that the web edition needs to build and test: the
# WebAssembly compiler, Node with npm, the headless browser, the fonts the page ships, and
# what fetching libcsv's source package takes. Only what is missing is installed.
set -euo pipefail

packages=(
  cmake ninja-build dpkg-dev python3
  emscripten nodejs chromium
  fonts-liberation fonts-cantarell
)
# A Node that brings its own npm needs no Debian npm (the two conflict).
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# nodejs from another source counts when its node runs.
if command -v node >/dev/null; then
  for i in "${!missing[@]}"; do [ "${missing[$i]}" = nodejs ] && unset 'missing[i]'; done
fi

if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
    --no-install-recommends "${missing[@]}"
fi
