# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the benchmark scripts: starts the game in a folder and plays it by clicks
# (xdotool), in window coordinates taken from the design: the client area lies below a
# menu bar of MENU_BAR pixels.

MENU_BAR=${MENU_BAR:-18}

# shellcheck source=bench/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

# begin_play_session  makes the scratch folder $work and a private X server to play on; both
# go, with the game, when the script ends.
begin_play_session() {
  work=$(mktemp -d)
  trap 'stop_game; stop_xvfb; rm -rf "$work"' EXIT
  trap 'exit 130' INT TERM
  start_xvfb "$work"
}

# start_game EXE DIR  starts the game in DIR, waits for its window; sets GAME_PID, GAME_WINDOW.
# DIR gets a "Save" folder, which makes it the game's folder instead of the user's own.
start_game() {
  mkdir -p "$2/Save"
  (cd "$2" && exec "$1") 2>>"$2/stderr" &
  GAME_PID=$!
  GAME_WINDOW=$(timeout 20 xdotool search --sync --onlyvisible --pid "$GAME_PID" --name 'Крестики-нолики' | head -n1)
  [ -n "$GAME_WINDOW" ] || { echo "the game showed no window" >&2; return 1; }
}

stop_game() {
  if [ -n "${GAME_PID:-}" ]; then
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=
  fi
}

# click X Y  in client coordinates.
click() {
  xdotool mousemove --window "$GAME_WINDOW" "$1" $(($2 + MENU_BAR)) click 1
}

# One whole game at level 1 (the computer answers 250 ms after each move): a click on the
# message panel starts it, then every cell is clicked in turn, a little slower than the
# computer answers. Each empty cell reached on the player's move is taken, so after the
# ninth cell the board is full or the game was decided before.
play_game() {
  local cell
  click 140 45
  sleep 0.15
  for cell in 0 1 2 3 4 5 6 7 8; do
    click $((53 + 90 * (cell % 3))) $((134 + 80 * (cell / 3)))
    sleep "${CLICK_PAUSE:-0.35}"
  done
}

open_parameters() {
  xdotool mousemove --window "$GAME_WINDOW" 102 $((MENU_BAR / 2)) click 1
  sleep 0.3
}

# choose_parameter N  picks the Nth line of the "Параметры" menu (the second title of the
# menu bar; lines are 20 pixels apart): 3 is "Фоновый звук", 4 is "Видео".
choose_parameter() {
  open_parameters
  xdotool mousemove --window "$GAME_WINDOW" 130 $((MENU_BAR + 9 + 20 * ($1 - 1))) click 1
  sleep 0.2
}
