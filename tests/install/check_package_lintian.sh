#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What Debian's package checker says of the package, pedantic remarks included: an error or
# a warning fails.
# Usage: check_package_lintian.sh DEB
set -euo pipefail
# Lintian warns that it runs as root, as it does in CI; that is not about the package.
report=$(lintian --pedantic --display-info "$1" 2>&1 | grep -v '^running with root privileges') ||
  true
echo "$report"
if grep -E '^[EW]: ' <<<"$report"; then
  echo "FAIL: lintian has errors or warnings" >&2
  exit 1
fi
