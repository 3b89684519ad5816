#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows game, krestiki-noliki.exe, under Wine against a bare Win32 window (a menu bar, a
# status bar, the game's client size, linked the same way), both in one private Wine prefix
# on one private Xvfb:
#   - the size of both exes;
#   - start-up: median over RUNS starts each (7), alternately, each in a fresh portable game
#     folder, of the time from fork() to the first mapped window and to the first frame drawn
#     into it (bench/first_frame.cpp watches the X server);
#   - CPU while the game waits (no game started) and while its end display blinks (a game
#     played from the keyboard to its end), over SECONDS_IDLE (20) after 2 s to settle:
#     the exe's process and the prefix's wineserver, from /proc, in % of one core.
# Usage: bench/win32/exe.sh [BUILD_DIR=build/windows]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../../build/windows}")
game="$build/krestiki-noliki.exe"
bare="$build/bench/win32/kn_win32_bare_window.exe"
runs=${RUNS:-7}
seconds=${SECONDS_IDLE:-20}
for f in "$game" "$bare"; do
  [ -f "$f" ] || { echo "exe.sh: $f missing (make windows)" >&2; exit 1; }
done

work=$(mktemp -d)
# shellcheck source=bench/xvfb.sh
. "$here/../xvfb.sh"
# shellcheck source=tests/windows/wine_prefix.sh
. "$here/../../tests/windows/wine_prefix.sh"
trap 'end_wine_prefix; stop_xvfb; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
start_xvfb "$work"
make_wine_prefix
# Windows as a window manager would take them, not Wine's own override-redirect ones, which
# the probe passes over (there is no window manager; only the frame goes undrawn).
"$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d Y /f >/dev/null 2>&1
# One server for the whole run, as on a desktop where Wine is already up: the one that set up
# the prefix ends first.
"$WINESERVER" -w
"$WINESERVER" -p

# The probe of the Linux benchmarks, from the release build or built here.
probe=${KN_FIRST_FRAME:-$here/../../build/release/bench/kn_first_frame}
if [ ! -x "$probe" ]; then
  probe="$work/kn_first_frame"
  g++ -std=c++20 -O2 -o "$probe" "$here/../first_frame.cpp" -lX11 -ldl
fi

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

fresh_folder() {
  local dir
  dir=$(mktemp -d "$work/run.XXXX")
  mkdir "$dir/Save"
  echo "$dir"
}

# start NAME EXE: one start, "map_ms frame_ms" appended to $work/NAME.
start() {
  local dir
  dir=$(fresh_folder)
  (cd "$dir" && "$probe" --settle 0 "$WINE" "$2") 2>>"$work/log" |
    awk '{ print $1, $2 }' >>"$work/$1" || { cat "$work/log" >&2; exit 1; }
}

echo "Windows exe under Wine ($("$WINE" --version), $DISPLAY, $(nproc) cores)"
printf '%-22s %10s %10s %10s\n' "" game bare game/bare
row() {
  awk -v l="$1" -v g="$2" -v b="$3" 'BEGIN { printf "%-22s %10.1f %10.1f %10.2f\n", l, g, b, g / b }'
}
row "exe size, KiB" "$(($(stat -c %s "$game") / 1024))" "$(($(stat -c %s "$bare") / 1024))"

start warm "$game"
start warm "$bare"
for _ in $(seq "$runs"); do
  start game "$game"
  start bare "$bare"
done
col() { awk -v c="$2" '{ print $c }' "$work/$1" | median; }
row "window mapped, ms" "$(col game 1)" "$(col bare 1)"
row "first frame, ms" "$(col game 2)" "$(col bare 2)"
echo "(median of $runs starts each; goal: first frame at most 1.2 times the bare window's)"

# CPU ticks (user + system) of a process.
ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
hz=$(getconf CLK_TCK)

# cpu LABEL PID: the process's and the wineserver's CPU over $seconds, one row.
cpu() {
  local label=$1 pid=$2 server a b sa sb
  server=$(cat "$work/server")
  sleep 2
  a=$(ticks "$pid"); sa=$(ticks "$server")
  sleep "$seconds"
  b=$(ticks "$pid"); sb=$(ticks "$server")
  awk -v l="$label" -v p=$((b - a)) -v s=$((sb - sa)) -v hz="$hz" -v t="$seconds" \
    'BEGIN { printf "%-30s %10.2f %12.2f\n", l, 100 * p / hz / t, 100 * s / hz / t }'
}

# hold NAME EXE: starts it in a fresh folder; prints the folder, the pid in $work/NAME.pid.
hold() {
  local dir out
  dir=$(fresh_folder)
  out="$work/$1.frame"
  (cd "$dir" && exec "$probe" --hold "$WINE" "$2") >"$out" 2>>"$work/log" &
  for _ in $(seq 400); do
    [ -s "$out" ] && break
    sleep 0.05
  done
  [ -s "$out" ] || { echo "exe.sh: $1 showed no window" >&2; cat "$work/log" >&2; exit 1; }
  awk '{ print $1 }' "$out" >"$work/$1.pid"
  echo "$dir"
}

# The prefix's server: the one started with this prefix.
pgrep -f wineserver | while read -r p; do
  tr '\0' '\n' <"/proc/$p/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" && echo "$p"
done | head -n1 >"$work/server" || true
[ -s "$work/server" ] || { echo "exe.sh: no wineserver of this prefix" >&2; exit 1; }

echo
printf '%-30s %10s %12s\n' "CPU over ${seconds} s, % of a core" exe wineserver
hold bare "$bare" >/dev/null
cpu "bare window, idle" "$(cat "$work/bare.pid")"
kill "$(cat "$work/bare.pid")"

folder=$(hold game "$game")
pid=$(cat "$work/game.pid")
cpu "game, idle (no game started)" "$pid"
# A game from the keyboard: Ctrl+N, then the digits over the key grid until it is in the
# history. Every ending blinks.
window=$(xdotool search --name '^Крестики-нолики$' | head -n1)
xdotool windowfocus "$window" key ctrl+n
sleep 0.5
for _ in $(seq 30); do
  for cell in 1 2 3 4 5 6 7 8 9; do xdotool key "$cell"; sleep 0.1; done
  [ -f "$folder/Save/History.csv" ] && break
done
[ -f "$folder/Save/History.csv" ] || { echo "exe.sh: the game did not end" >&2; exit 1; }
cpu "game, end display blinking" "$pid"
kill "$pid"
