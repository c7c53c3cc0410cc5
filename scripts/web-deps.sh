#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the web edition needs to build and test (the "web" group of
# scripts/install-deps.sh), and npm when the installed Node brings none: Debian's npm
# conflicts with a Node that has its own.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/lib/install-missing.sh
source "$here/lib/install-missing.sh"

bash "$here/install-deps.sh" web
command -v npm >/dev/null || install_missing npm
