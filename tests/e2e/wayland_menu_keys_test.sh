#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The menus walked by keyboard on each Wayland compositor: F10 opens the first menu and Right
# goes through all four and back to the first, each staying open until the next key. Each
# compositor runs nested in an X server of its own, whose keyboard xdotool presses; which menu
# is open the client's side of the protocol tells, as each opens under its own title.
# Usage: wayland_menu_keys_test.sh GAME [COMPOSITOR...]   (weston, kwin and mutter by default)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_game.sh
. "$here/x_game.sh"

# walk COMPOSITOR GAME RUN: in the X server of its own, the compositor, the game and the keys;
# writes to RUN/anchors the left edges of the titles under which F10 and four Rights opened a
# menu, one a line, or FAIL and why.
walk() {
  local name=$1 game=$2 run=$3
  fail() { echo "FAIL on $name: $*" >"$run/anchors"; exit 1; }
  case $name in
    weston) weston --backend=x11-backend.so --use-pixman --socket="$WAYLAND_DISPLAY" \
              --width=1024 --height=768 --idle-time=0 ;;
    kwin) "$KWIN" --x11-display "$DISPLAY" --socket "$WAYLAND_DISPLAY" --width 1024 --height 768 ;;
    mutter) mutter --nested --wayland --no-x11 --wayland-display "$WAYLAND_DISPLAY" ;;
  esac >"$run/compositor.log" 2>&1 &
  for _ in $(seq 300); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
    sleep 0.1
  done
  [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "no socket: $(tail -n 5 "$run/compositor.log")"
  local log=$run/protocol.log
  (cd "$run/game" && QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 exec "$game" 2>"$log") &
  for _ in $(seq 300); do
    grep -q "wl_keyboard@[0-9]*\.enter(" "$log" && break
    sleep 0.1
  done
  grep -q "wl_keyboard@[0-9]*\.enter(" "$log" || fail "the window never had the keyboard"
  # The compositor's output is the one window of the X server: it takes the keyboard.
  local output
  output=$(xwininfo -root -children | awk '/"/ && / [0-9]+x[0-9]+[+]0[+]0 / {print $1; exit}')
  xdotool windowfocus "$output" mousemove --window "$output" 20 20
  local key made popup
  for key in F10 Right Right Right Right; do
    made=$(grep -c "get_popup(new id" "$log" || true)
    xdotool key "$key"
    for _ in $(seq 100); do
      [ "$(grep -c "get_popup(new id" "$log" || true)" -gt "$made" ] && break
      sleep 0.1
    done
    [ "$(grep -c "get_popup(new id" "$log" || true)" -gt "$made" ] || fail "$key opened no menu"
    # Ids are taken again once freed: what counts for this popup comes after it was made.
    made=$(grep -n "get_popup(new id" "$log" | tail -n1)
    popup=$(echo "$made" | sed 's/.*get_popup(new id \(xdg_popup@[0-9]*\),.*/\1/')
    sleep 1
    ! tail -n +"${made%%:*}" "$log" | grep -q "$popup\.popup_done\|$popup\.destroy()" ||
      fail "the menu that $key opened closed at once"
  done
  # Each popup is placed by a positioner anchored at its title.
  sed -n 's/.*xdg_positioner@[0-9]*\.set_anchor_rect(\([0-9-]*\), .*/\1/p' "$log" >"$run/anchors"
}

if [ "${1:-}" = --walk ]; then
  shift
  export XDG_RUNTIME_DIR=$3/runtime WAYLAND_DISPLAY=wayland-kn
  own_display 1024x768x24 dbus-run-session -- bash -c "$(declare -f walk); walk \"\$@\"" walk "$@"
  exit 0
fi

game=$(realpath "$1")
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# kwin_wayland carries a file capability, which a container may refuse to grant at start; a copy
# without it runs the same.
KWIN=$(command -v kwin_wayland)
if ! "$KWIN" --version >/dev/null 2>&1; then
  mkdir -p "$work/bin" && cp "$KWIN" "$work/bin/kwin_wayland" && KWIN=$work/bin/kwin_wayland
fi
export KWIN
# In a process namespace of its own, all that a compositor started ends with its walk.
isolate=()
if unshare --pid --fork --mount-proc true 2>/dev/null; then
  isolate=(unshare --pid --fork --mount-proc)
fi
compositors=("$@")
[ ${#compositors[@]} -gt 0 ] || compositors=(weston kwin mutter)
status=0
for name in "${compositors[@]}"; do
  run=$work/$name
  mkdir -p "$run/runtime" "$run/game/Save"
  chmod 700 "$run/runtime"
  timeout 120 "${isolate[@]}" "$0" --walk "$name" "$game" "$run" >/dev/null 2>&1 || true
  read -r -a left <<<"$(tr '\n' ' ' <"$run/anchors" 2>/dev/null || true)"
  if [ "${left[0]:-}" = FAIL ]; then
    echo "${left[*]}" >&2
    status=1
  elif [ "${#left[@]}" -ne 5 ] || ! [ "${left[0]}" -lt "${left[1]}" ] ||
    ! [ "${left[1]}" -lt "${left[2]}" ] || ! [ "${left[2]}" -lt "${left[3]}" ] ||
    [ "${left[4]}" != "${left[0]}" ]; then
    echo "FAIL on $name: menus opened under titles at '${left[*]}', not four and the first again" >&2
    status=1
  else
    echo "$name: F10 and Right opened the menus under the titles at ${left[*]}"
  fi
done
exit $status
