# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that install Debian packages. Runs apt-get as root (through sudo
# when not root already) without questions, and installs only what is missing, so that a
# machine that has everything is left alone.

# as_root COMMAND...: the command as root.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# apt_get ARGUMENT...: apt-get as root, never asking; it waits for another apt-get that
# holds the package database instead of failing. The variable is set by env, after sudo,
# which would drop it from the environment.
apt_get() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"
}

# missing_packages PACKAGE...: those of the packages that are not installed, one a line.
missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

# install_missing PACKAGE...: installs those of the packages that are not installed,
# with fresh package lists, and none of their merely recommended packages.
install_missing() {
  local missing
  mapfile -t missing < <(missing_packages "$@" | sort -u)
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
}
