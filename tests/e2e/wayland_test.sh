#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a Wayland compositor (weston, headless, drawing in software): it runs on Qt's
# Wayland platform with the launcher's app id and a fixed size at the design's width, a game
# is played over the accessibility bus, and "Выход" saves it.
# A menu opens as a popup of the window, and showing the statistics widens it.
# Usage: wayland_test.sh GAME READER_SCRIPT APP_ID [SHOTS_DIR]
set -euo pipefail
game=$(realpath "$1")
reader=$(realpath "$2")
app_id=$3
work=$(mktemp -d)
shots=$(realpath -m "${4:-$work}")
mkdir -p "$shots" "$work/runtime" "$work/game/Save"
chmod 700 "$work/runtime"
weston_pid=
trap '[ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# --debug lets weston-screenshooter take its pictures.
export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=wayland-kn
unset DISPLAY
weston --backend=headless-backend.so --use-pixman --debug --socket="$WAYLAND_DISPLAY" \
  --width=1024 --height=768 --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$work/weston.log" >&2; fail "weston ended"; }
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston made no socket"

# The client's side of the protocol tells which platform the game runs on and what it asked
# of the compositor.
cd "$work/game"
export QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
timeout 150 dbus-run-session -- bash -c '
  WAYLAND_DEBUG=1 "$0" 2>"$3" & game=$!
  status=0
  /usr/bin/python3 "$1" "$2" || status=$?
  for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game" 2>/dev/null; then
    echo "FAIL: the game still runs after \"Выход\"" >&2
    kill "$game"
    status=1
  fi
  wait "$game" || { echo "FAIL: the game ended with $?" >&2; status=1; }
  exit "$status"' "$game" "$reader" "$shots" "$work/protocol.log" 2>&1 |
  grep -v '^dbus-daemon\|^SpiRegistry' || true
[ "${PIPESTATUS[0]}" = 0 ] || fail "the game over the accessibility bus"

grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$work/protocol.log" ||
  fail "no app id $app_id on an xdg toplevel"
min=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_min_size(\([0-9]*, [0-9]*\)).*/\1/p' "$work/protocol.log" | head -n1)
max=$(sed -n 's/.*xdg_toplevel@[0-9]*\.set_max_size(\([0-9]*, [0-9]*\)).*/\1/p' "$work/protocol.log" | head -n1)
[ -n "$min" ] && [ "$min" = "$max" ] || fail "the size is not fixed: at least $min, at most $max"
[ "${min%%,*}" = 283 ] || fail "the window is $min wide, not 283"
grep -q 'xdg_toplevel@[0-9]*\.set_max_size(725, ' "$work/protocol.log" ||
  fail "the window did not widen to 725 to show the statistics"
# The menu belongs to the window: a popup of it, which the compositor places at its title,
# or, when it opens with no input event before it as here (the headless compositor has no
# seat), a window of its own whose parent is the game's.
main=$(sed -n 's/.*get_toplevel(new id \(xdg_toplevel@[0-9]*\)).*/\1/p' "$work/protocol.log" | head -n1)
grep -q "get_popup(new id xdg_popup@[0-9]*, xdg_surface@\|set_parent($main)" "$work/protocol.log" ||
  fail "the menu opened apart from the window"
tr -d '\r' <Save/AutoSave.ini | grep -qx 'Total Games=1' || fail "\"Выход\" did not save the game: $(cat Save/AutoSave.ini)"
ls "$shots"/wayland-screenshot-*.png >/dev/null 2>&1 || fail "no screenshot"
echo "on Wayland: app id $app_id, fixed at $min, one game played and saved"
