#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Time from `make run` to the game's window, in a clone whose packages are already there:
# a fresh clone measures the first build of the game, a built one the start alone.
# Usage: bench/make_run.sh CLONE      (needs Xvfb and xdotool)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
clone=$(realpath "$1")
work=$(mktemp -d)
runner=
# shellcheck source=bench/xvfb.sh
. "$here/xvfb.sh"
cleanup() {
  if [ -n "$runner" ]; then kill -TERM -- "-$runner" 2>/dev/null || true; fi
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM
start_xvfb "$work"

start=$(date +%s.%N)
# A session of its own, so that make and the game it starts end together.
setsid make -C "$clone" run >"$work/make.log" 2>&1 &
runner=$!
until xdotool search --onlyvisible --name 'Крестики-нолики' >/dev/null 2>&1; do
  kill -0 "$runner" 2>/dev/null || { cat "$work/make.log" >&2; exit 1; }
  sleep 0.1
done
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" -v c="$clone" \
  'BEGIN { printf "make run to the window: %.1f s (%s)\n", e - s, c }'
