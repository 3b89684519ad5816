#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The wide window stays on its screen: at scale 2 on a 1600 x 1200 screen the game, centred,
# would end past the right edge when it shows the statistics; it moves left instead, and goes
# back where it stood when it narrows again, unless the player has moved it meanwhile.
# Usage: wide_window_test.sh GAME
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_game.sh
. "$here/x_game.sh"
game=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/Save"
cd "$work"
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2
own_display 1600x1200x24 timeout 120 bash -c '
  . "$0"
  "$1" 2>/dev/null & game=$!
  trap "kill $game 2>/dev/null" EXIT
  fail() { echo "FAIL: $*" >&2; exit 1; }
  id=$(window_of "Крестики-нолики")
  sleep 0.5
  read -r x y w h < <(geometry "$id")
  echo "narrow at $x,$y, $w x $h"
  toggle_statistics "$id"
  read -r wx wy ww wh < <(geometry "$id")
  echo "wide at $wx,$wy, $ww x $wh"
  [ $((x + ww)) -gt 1600 ] || fail "the wide window would have fitted where it stood"
  [ "$wx" -ge 0 ] && [ $((wx + ww)) -le 1600 ] || fail "the wide window leaves the screen"
  [ $((wx + ww)) -eq 1600 ] || fail "moved further than needed: ends at $((wx + ww))"
  [ "$wy" = "$y" ] || fail "moved up or down: $y to $wy"
  toggle_statistics "$id"
  read -r nx ny _ _ < <(geometry "$id")
  [ "$nx,$ny" = "$x,$y" ] || fail "narrowed at $nx,$ny, not back at $x,$y"
  # Moved by the player while wide, it stays where he put it.
  toggle_statistics "$id"
  xdotool windowmove --sync "$id" 20 40
  sleep 0.3
  toggle_statistics "$id"
  read -r mx my _ _ < <(geometry "$id")
  [ "$mx,$my" = "20,40" ] || fail "narrowed at $mx,$my after the player put it at 20,40"
  echo "the wide window stayed on the screen and came back"' "$here/x_game.sh" "$game"
