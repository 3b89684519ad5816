#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions until the first frame, by phase, of the game against the bare Qt main window:
# each runs once under callgrind on a private Xvfb, in a fresh portable game folder, with
# bench/phase_marks.cpp preloaded to cut the phases and to end it with its first frame.
# Usage: bench/startup_profile.sh [EXE] [BARE_EXE]   (KEEP=DIR keeps the callgrind files
# there, for callgrind_annotate)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build/release"
exe=$(realpath "${1:-$build/src/app/krestiki-noliki}")
bare=$(realpath "${2:-$build/bench/kn_bare_window}")
marks=$(realpath "$build/bench/libkn_phase_marks.so")
for f in "$exe" "$bare" "$marks"; do
  [ -e "$f" ] || { echo "startup_profile: $f missing (cmake --build --preset release)" >&2; exit 1; }
done
command -v valgrind >/dev/null || { echo "startup_profile: needs valgrind" >&2; exit 1; }

work=$(mktemp -d)
# shellcheck source=bench/xvfb.sh
. "$here/xvfb.sh"
trap 'stop_xvfb; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
start_xvfb "$work"

# profile NAME PROGRAM: leaves one callgrind file a phase in $work/NAME, in order.
profile() {
  local name=$1 program=$2 dir
  dir=$(mktemp -d "$work/run.XXXX")
  mkdir "$dir/Save" "$work/$name"
  (cd "$dir" && LD_PRELOAD="$marks" valgrind --tool=callgrind --dump-instr=no \
      --callgrind-out-file="$work/$name/out.%p" --dump-before=main \
      --dump-after='QApplication::QApplication(*' "$program") >"$work/log" 2>&1 ||
    { echo "startup_profile: $name failed:" >&2; cat "$work/log" >&2; exit 1; }
}
# Instructions of each part file, in the order written (part 1 is the loader, up to main).
phases() {
  local n=1 part
  for part in "$work/$1"/out.*.*; do
    awk '/^summary:/ { print $2 }' "${part%.*}.$n"
    n=$((n + 1))
  done
}

profile game "$exe"
profile bare "$bare"
paste <(phases game) <(phases bare) | awk '
  BEGIN { split("loader QApplication window show first_paint", name, " ") }
  { g[NR] = $1; b[NR] = $2; tg += $1; tb += $2 }
  END {
    printf "%-14s %10s %10s %10s\n", "M instructions", "game", "bare", "game/bare"
    for (i = 1; i <= NR; i++)
      printf "%-14s %10.1f %10.1f %10.3f\n", (i in name ? name[i] : "phase " i), g[i] / 1e6, b[i] / 1e6, g[i] / b[i]
    printf "%-14s %10.1f %10.1f %10.3f\n", "first frame", tg / 1e6, tb / 1e6, tg / tb
  }'
if [ -n "${KEEP:-}" ]; then mkdir -p "$KEEP" && cp -r "$work/game" "$work/bare" "$KEEP/"; fi
