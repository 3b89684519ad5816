#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window as a screen reader meets it over the accessibility bus: a private session
# bus, a private X server, the game in a fresh folder, and a reader's script against it.
# Usage: accessibility_test.sh GAME READER_SCRIPT
set -euo pipefail
game=$(realpath "$1")
reader=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Save"
cd "$work"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
# Debian's own Python, which has the bindings whatever python3 comes first on the PATH.
dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$0" & game=$!
  status=0
  /usr/bin/python3 "$1" || status=$?
  kill "$game"
  wait "$game" 2>/dev/null || true
  exit "$status"' "$game" "$reader"
