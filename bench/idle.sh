#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the game costs while it only waits: started under a private Xvfb in an empty folder
# (fresh statistics, no game, no media), left to settle for 2 s, then watched for SECONDS.
# CPU is utime+stime from /proc/PID/stat (clock ticks) in % of one core, with the
# scheduler's nanosecond run time (/proc/PID/task/*/schedstat) beside it; wake-ups are
# the voluntary plus involuntary context switches of all threads per second. The bare Qt
# main window is measured the same way for comparison.
# Usage: bench/idle.sh [EXE] [SECONDS=30] [BARE_EXE]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build/release"
exe=$(realpath "${1:-$build/src/app/krestiki-noliki}")
seconds=${2:-30}
bare=$(realpath "${3:-$build/bench/kn_bare_window}")
probe=$(realpath "${KN_FIRST_FRAME:-$build/bench/kn_first_frame}")
for f in "$exe" "$bare" "$probe"; do
  [ -x "$f" ] || { echo "idle: $f missing (cmake --build --preset release)" >&2; exit 1; }
done

work=$(mktemp -d)
# shellcheck source=bench/xvfb.sh
. "$here/xvfb.sh"
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; stop_xvfb; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
start_xvfb "$work"
hz=$(getconf CLK_TCK)

# "ticks run_ns switches" of the whole process, all threads.
sample() {
  local ticks ns sw
  ticks=$(sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }')
  ns=$(cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }')
  sw=$(cat /proc/"$1"/task/*/status |
    awk '/^(non)?voluntary_ctxt_switches/ { s += $2 } END { print s }')
  echo "$ticks $ns $sw"
}

# measure NAME PROGRAM: prints one table row.
measure() {
  local name=$1 program=$2 dir out a b threads holder
  dir=$(mktemp -d "$work/run.XXXX")
  mkdir "$dir/Save"  # a fresh portable game folder
  out="$work/$name.frame"
  # The probe starts the program, returns its pid once the first frame is drawn, and
  # stays until the program ends.
  (cd "$dir" && exec "$probe" --hold "$program") >"$out" 2>>"$work/log" &
  holder=$!
  for _ in $(seq 400); do
    [ -s "$out" ] && break
    sleep 0.05
  done
  [ -s "$out" ] || { echo "idle: $name showed no window" >&2; cat "$work/log" >&2; exit 1; }
  pid=$(awk '{ print $1 }' "$out")
  sleep 2
  a=$(sample "$pid")
  sleep "$seconds"
  b=$(sample "$pid")
  threads=$(find /proc/"$pid"/task -mindepth 1 -maxdepth 1 | wc -l)
  kill "$pid"
  wait "$holder" || true
  pid=
  awk -v n="$name" -v a="$a" -v b="$b" -v s="$seconds" -v hz="$hz" -v t="$threads" 'BEGIN {
    split(a, x); split(b, y)
    printf "%-6s %14.3f %14.4f %14.2f %8d\n", n, 100 * (y[1] - x[1]) / hz / s,
      100 * (y[2] - x[2]) / 1e9 / s, (y[3] - x[3]) / s, t }'
}

echo "Idle over $seconds s after 2 s to settle ($DISPLAY)"
printf '%-6s %14s %14s %14s %8s\n' "" "CPU % (ticks)" "CPU % (ns)" "wake-ups/s" threads
measure game "$exe"
measure bare "$bare"
echo "target for the game: at most 0.1 % of a core and 2 wake-ups a second"
