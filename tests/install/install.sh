#!/usr/bin/env bash
# Installs the build under /usr into a fresh scratch root, as a package would lay it out.
# Usage: install.sh BUILD_DIR ROOT
set -euo pipefail
rm -rf "$2"
DESTDIR="$2" cmake --install "$1" --prefix /usr >/dev/null
