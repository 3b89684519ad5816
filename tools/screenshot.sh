#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a screenshot of the game's real window under Xvfb.
# Usage: tools/screenshot.sh EXECUTABLE OUTPUT.png [GAME_FOLDER]
set -euo pipefail
exe=$(realpath "$1")
out=$(realpath -m "$2")
folder=${3:-}
for tool in xvfb-run xwininfo import; do
  command -v "$tool" >/dev/null || { echo "screenshot: needs $tool (xvfb, x11-utils, imagemagick)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "$folder" ]; then cp -r "$folder"/. "$work"/; fi
mkdir -p "$work/Save"  # a portable game folder: the player's own stays untouched
cd "$work"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$0" & pid=$!
  for _ in $(seq 50); do
    id=$(xwininfo -root -tree | awk "/Крестики-нолики/ {print \$1; exit}")
    [ -n "$id" ] && break
    sleep 0.2
  done
  sleep 1
  import -window "$id" "$1"
  kill $pid' "$exe" "$out"
echo "wrote $out"
