#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build under /usr into a fresh scratch root, as a package would lay it out.
# Usage: install.sh BUILD_DIR ROOT
set -euo pipefail
rm -rf "$2"
DESTDIR="$2" cmake --install "$1" --prefix /usr >/dev/null
