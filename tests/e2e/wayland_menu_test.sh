#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On Wayland a menu opened by a click lies over the window: a popup of the window's surface,
# placed at its title and kept open. The headless compositor has no pointer, so here weston
# runs in an X server of its own, whose pointer xdotool moves; its kiosk shell centres the
# fixed-size window, so that the title's place is known.
# Usage: wayland_menu_test.sh GAME [SHOTS_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_game.sh
. "$here/x_game.sh"
game=$(realpath "$1")
work=$(mktemp -d)
shots=$(realpath -m "${2:-$work}")
trap 'rm -rf "$work"' EXIT
mkdir -p "$shots" "$work/runtime" "$work/game/Save"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=wayland-kn QT_QPA_PLATFORM=wayland
cd "$work/game"
own_display 1024x768x24 timeout 60 bash -c '
  fail() { echo "FAIL: $*" >&2; exit 1; }
  weston --backend=x11-backend.so --shell=kiosk-shell.so --use-pixman --debug \
    --socket="$WAYLAND_DISPLAY" --width=1024 --height=768 --idle-time=0 >"$1/weston.log" 2>&1 &
  weston=$!
  trap "kill \$game \$weston 2>/dev/null" EXIT
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
    sleep 0.1
  done
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { cat "$1/weston.log" >&2; fail "weston made no socket"; }
  WAYLAND_DEBUG=1 "$0" 2>"$1/protocol.log" & game=$!
  log=$1/protocol.log
  for _ in $(seq 100); do
    grep -q "set_window_geometry(0, 0, " "$log" && break
    sleep 0.1
  done
  sleep 1
  read -r w h < <(sed -n "s/.*set_window_geometry(0, 0, \([0-9]*\), \([0-9]*\)).*/\1 \2/p" "$log" | tail -n1)
  [ -n "$w" ] || fail "the window never took a size"
  surface=$(sed -n "s/.*\(xdg_surface@[0-9]*\)\.get_toplevel(.*/\1/p" "$log" | head -n1)
  # "Система", the first title of the menu bar, 20 px from the left and 8 px from the top.
  xdotool mousemove $(((1024 - w) / 2 + 20)) $(((768 - h) / 2 + 8)) click 1
  sleep 1
  (cd "$2" && weston-screenshooter)
  popup=$(sed -n "s/.*get_popup(new id \(xdg_popup@[0-9]*\), $surface, .*/\1/p" "$log" | head -n1)
  [ -n "$popup" ] || fail "the menu did not open as a popup of the window $surface"
  read -r px py pw ph < <(sed -n "s/.*$popup\.configure(\([0-9-]*\), \([0-9-]*\), \([0-9]*\), \([0-9]*\)).*/\1 \2 \3 \4/p" "$log" | head -n1)
  [ -n "$px" ] || fail "the compositor did not place the menu"
  [ "$px" -ge 0 ] && [ "$px" -lt "$w" ] && [ "$py" -ge 0 ] && [ "$py" -lt "$h" ] ||
    fail "the menu at $px,$py lies off the window of $w x $h"
  ! grep -q "$popup\.popup_done" "$log" || fail "the compositor closed the menu at once"
  echo "the menu opened over the window at $px,$py ($pw x $ph), the window $w x $h"' \
  "$game" "$work" "$shots"
