#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up cost of the game against a bare Qt main window, both under one private Xvfb:
# median time from fork() to the first mapped window and to the first frame drawn into
# it, and median peak RSS (VmHWM) after the window has shown and settled for a second.
# Usage: bench/startup.sh [EXE] [BARE_EXE]     (RUNS=7 by default; COLD=1 empties the page
# cache before every start, which takes root)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build/release"
exe=$(realpath "${1:-$build/src/app/krestiki-noliki}")
bare=$(realpath "${2:-$build/bench/kn_bare_window}")
probe=$(realpath "${KN_FIRST_FRAME:-$build/bench/kn_first_frame}")
runs=${RUNS:-7}
for f in "$exe" "$bare" "$probe"; do
  [ -x "$f" ] || { echo "startup: $f missing (cmake --build --preset release)" >&2; exit 1; }
done

work=$(mktemp -d)
# shellcheck source=bench/xvfb.sh
. "$here/xvfb.sh"
trap 'stop_xvfb; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
start_xvfb "$work"

# One run in a fresh portable game folder, so the game starts with fresh statistics every
# time. Appends "map_ms frame_ms vmhwm_kb" to $work/NAME.
run() {
  local name=$1 program=$2 dir
  if [ -n "${COLD:-}" ]; then
    sync
    echo 3 >/proc/sys/vm/drop_caches || { echo "startup: COLD=1 needs root" >&2; exit 1; }
  fi
  dir=$(mktemp -d "$work/run.XXXX")
  mkdir "$dir/Save"
  (cd "$dir" && "$probe" --settle 1000 "$program") >>"$work/$name" 2>>"$work/log" ||
    { echo "startup: $name failed:" >&2; cat "$work/log" >&2; exit 1; }
}

# A first untimed run of each fills the page cache with the libraries (emptied again when cold).
run warm "$exe"
run warm "$bare"
for _ in $(seq "$runs"); do
  run game "$exe"
  run bare "$bare"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
col() { awk -v c="$2" '{ print $c }' "$work/$1" | median; }

echo "Start-up, median of $runs runs each ($DISPLAY, $(nproc) cores${COLD:+, page cache emptied before each})"
printf '%-22s %10s %10s %10s\n' "" game bare game/bare
row() {
  local label=$1 c=$2 scale=$3 g b
  g=$(col game "$c"); b=$(col bare "$c")
  awk -v l="$label" -v g="$g" -v b="$b" -v s="$scale" \
    'BEGIN { printf "%-22s %10.1f %10.1f %10.2f\n", l, g / s, b / s, g / b }'
}
row "window mapped, ms" 1 1
row "first frame, ms" 2 1
row "peak RSS, MiB" 3 1024
echo "target: first frame ratio at most 1.1, peak RSS ratio at most 1.2"
