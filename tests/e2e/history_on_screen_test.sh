#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The history window opens inside the screen, smaller where the screen is small: on 1024 x 768
# and 1366 x 768 screens at scales 1 and 1.5, opened from the keyboard as a player does
# (F10, "Параметры", its last item "История игр...").
# Usage: history_on_screen_test.sh GAME
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_game.sh
. "$here/x_game.sh"
game=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/Save"
cd "$work"
export QT_QPA_PLATFORM=xcb
for screen in 1024x768 1366x768; do
  for scale in 1 1.5; do
    QT_SCALE_FACTOR=$scale own_display "${screen}x24" timeout 60 bash -c '
      . "$0"
      "$1" 2>/dev/null & game=$!
      trap "kill $game 2>/dev/null" EXIT
      id=$(window_of "Крестики-нолики")
      xdotool windowfocus "$id" && sleep 0.3
      xdotool key F10 && sleep 0.3 && xdotool key Right && sleep 0.3
      xdotool key Up && sleep 0.2 && xdotool key Return
      history=$(window_of "История игр")
      sleep 0.5
      read -r x y w h < <(geometry "$history")
      read -r sw sh < <(xdpyinfo | awk "/dimensions:/ { split(\$2, d, \"x\"); print d[1], d[2] }")
      echo "history window on $sw x $sh at scale $2: $x,$y, $w x $h"
      [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$sw" ] && [ $((y + h)) -le "$sh" ] || {
        echo "FAIL: the history window leaves the screen" >&2
        exit 1
      }' "$here/x_game.sh" "$game" "$scale"
  done
done
