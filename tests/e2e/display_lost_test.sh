#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A lost display connection ends the game from inside Qt; the statistics are saved first. The
# game starts on statistics with LF line ends, which every save of the game turns into CR LF,
# and the display is then taken away: the X server killed, the window killed by the window
# system (xdotool windowkill), the Wayland compositor killed. The game ends as it always has
# on a lost display (X11: status 1), and its file is saved.
# Usage: display_lost_test.sh GAME
set -euo pipefail
game=$(realpath "$1")
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill -9 "$server" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

template=$(cd "$(dirname "$0")/../.." && pwd)/data/AutoSave.ini

# A fresh game folder whose statistics have LF line ends.
prepare() {
  rm -rf "$work/game"
  mkdir -p "$work/game/Save"
  tr -d '\r' <"$template" >"$work/game/Save/AutoSave.ini"
}

# Every line ends in CR LF: the game has written the file.
saved() {
  [ "$(grep -c $'\r$' "$work/game/Save/AutoSave.ini")" = "$(wc -l <"$work/game/Save/AutoSave.ini")" ]
}

# x11 HOW: the game on a private Xvfb, then the display taken away as HOW says.
x11() {
  local how=$1 file display pid status
  prepare
  file=$work/display
  : >"$file"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$file" 2>/dev/null &
  server=$!
  for _ in $(seq 100); do [ -s "$file" ] && break; sleep 0.05; done
  display=":$(head -n1 "$file")"
  for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
  (cd "$work/game" && exec env DISPLAY="$display" QT_QPA_PLATFORM=xcb "$game" 2>"$work/game.log") &
  pid=$!
  local id=
  for _ in $(seq 150); do
    id=$(DISPLAY=$display xdotool search --onlyvisible --name '^Крестики-нолики$' 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && break
    sleep 0.2
  done
  [ -n "$id" ] || fail "$how: no window"
  sleep 0.5
  saved && fail "$how: saved before the display was lost"
  case $how in
    server) kill -9 "$server" ;;
    window) DISPLAY=$display xdotool windowkill "$id" ;;
  esac
  status=0
  timeout 30 tail --pid="$pid" -f /dev/null || fail "$how: the game still runs"
  wait "$pid" || status=$?
  [ "$how" = server ] || kill -9 "$server" 2>/dev/null
  wait "$server" 2>/dev/null || true
  server=
  [ "$status" = 1 ] || fail "$how: ended with $status, not 1: $(cat "$work/game.log")"
  saved || fail "$how: the statistics were not saved: $(cat "$work/game.log")"
  echo "X11, $how lost: saved, status $status"
}

wayland() {
  local pid status
  prepare
  mkdir -p "$work/runtime"
  chmod 700 "$work/runtime"
  XDG_RUNTIME_DIR=$work/runtime weston --backend=headless-backend.so --use-pixman \
    --socket=wayland-kn --width=1024 --height=768 --idle-time=0 >"$work/weston.log" 2>&1 &
  server=$!
  for _ in $(seq 100); do [ -S "$work/runtime/wayland-kn" ] && break; sleep 0.1; done
  [ -S "$work/runtime/wayland-kn" ] || fail "weston made no socket"
  (cd "$work/game" && exec env -u DISPLAY XDG_RUNTIME_DIR="$work/runtime" WAYLAND_DISPLAY=wayland-kn \
    QT_QPA_PLATFORM=wayland "$game" 2>"$work/game.log") &
  pid=$!
  sleep 3
  kill -0 "$pid" 2>/dev/null || fail "Wayland: the game did not start: $(cat "$work/game.log")"
  saved && fail "Wayland: saved before the display was lost"
  kill -9 "$server"
  wait "$server" 2>/dev/null || true
  server=
  status=0
  timeout 30 tail --pid="$pid" -f /dev/null || fail "Wayland: the game still runs"
  wait "$pid" || status=$?
  saved || fail "Wayland: the statistics were not saved: $(cat "$work/game.log")"
  echo "Wayland, compositor lost: saved, status $status"
}

x11 server
x11 window
wayland
