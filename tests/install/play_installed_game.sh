#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game as a player meets it from a launcher: started in a folder without
# "Save", with a fresh home, on the X server xvfb-run gives it. The window must go by the
# launcher's WM class and carry the icon; one game is played with real clicks to its end,
# where the installed music must play; "Выход" must keep the statistics in the per-user
# game folder and write nothing into the folder the game was started in.
# Usage: xvfb-run -a play_installed_game.sh ROOT
set -euo pipefail
root=$(realpath "$1")/usr
work=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "--- the game's stderr:" >&2
  cat "$work/stderr" >&2
  exit 1
}
# waits up to SECONDS for COMMAND to succeed
within() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

mkdir "$work/home" "$work/started-in"
(cd "$work/started-in" &&
  exec env -u XDG_DATA_HOME HOME="$work/home" QT_QPA_PLATFORM=xcb "$root/bin/krestiki-noliki") \
  2>"$work/stderr" &
pid=$!

window() { xdotool search --onlyvisible --name 'Крестики-нолики' | head -n1; }
shown() { [ -n "$(window)" ]; }
within 30 shown || fail "no window"
wid=$(window)

# The desktop groups the window under its launcher by WM class, and shows its icon.
class=$(sed -n 's/^StartupWMClass=//p' "$root"/share/applications/*.desktop)
xprop -id "$wid" WM_CLASS | grep -qF "= \"$class\", \"$class\"" ||
  fail "WM_CLASS $(xprop -id "$wid" WM_CLASS) does not match StartupWMClass=$class"
# The icon follows just after the first frame.
for _ in $(seq 50); do
  icons=$(xprop -len 1048576 -id "$wid" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
  [ -n "$icons" ] && break
  sleep 0.1
done
for size in 16 48 256; do
  [[ $icons == *"Icon ($size x $size)"* ]] || fail "no $size px window icon: $icons"
done
# The media system waits for the player's first press, however long the window stands.
sleep 0.5
module="$root/lib/krestiki-noliki/libkn_qt_media.so"
! grep -qF "$module" "/proc/$pid/maps" || fail "the media module is loaded before any press"

# The music of the end of a game is held open while it plays.
music="$root/share/krestiki-noliki/Data base/Sound/Final.mid"
music_played() { find "/proc/$pid/fd" -lname "$music" 2>/dev/null | grep -q .; }
(while kill -0 "$pid" 2>/dev/null; do
  music_played && touch "$work/music-played"
  sleep 0.05
done) &

# Client coordinates of the design below the menu bar: the message panel starts a game,
# the cells are 90 x 80 from (8, 94).
menu=$(($(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: [0-9]*x//p') - 376))
click() { xdotool mousemove --window "$wid" "$1" $(($2 + menu)) click 1; }
click 140 45
game_over() { [ -e "$work/music-played" ]; }
for _ in $(seq 20); do
  for cell in 0 1 2 3 4 5 6 7 8; do
    click $((53 + 90 * (cell % 3))) $((134 + 80 * (cell / 3)))
    within 1 game_over && break 2
  done
done
game_over || fail "the installed music did not play at the end of the game"
grep -qF "$module" "/proc/$pid/maps" || fail "the installed media module is not loaded"

# "Выход" is the last item of the first menu.
click 30 -9
sleep 0.5
xdotool key Up Return
within 20 sh -c "! kill -0 $pid 2>/dev/null" || fail "the game did not end at \"Выход\""
wait "$pid" || fail "the game ended with status $?"
pid=

stats="$work/home/.local/share/krestiki-noliki/Save/AutoSave.ini"
[ -f "$stats" ] || fail "no statistics in $stats"
grep -q $'^Total Games=1\r$' "$stats" || fail "the game is not in the statistics: $(cat "$stats")"
[ -z "$(ls -A "$work/started-in")" ] || fail "written into the working directory: $(ls -A "$work/started-in")"
echo "played the installed game; statistics in \$HOME/.local/share/krestiki-noliki/Save"
