#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Memory over many games with every medium on: starts the game under a private Xvfb in a
# folder with the media pack, switches the background sound and the video on, plays GAMES
# games at level 1 by clicks and prints the resident set (VmRSS) after 5, 25, 100 and 300
# games (those not above GAMES), and the peak (VmHWM) at the end.
# Usage: bench/rss.sh [EXE] [GAMES=300]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build/release"
exe=$(realpath "${1:-$build/src/app/krestiki-noliki}")
games=${2:-300}
[ -x "$exe" ] || { echo "rss: $exe missing (cmake --build --preset release)" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "rss: needs xdotool" >&2; exit 1; }

# shellcheck source=bench/play.sh
. "$here/play.sh"
begin_play_session
"$here/../tools/media/make-media-pack.sh" "$work" >/dev/null

status() { awk -v key="$1:" '$1 == key { printf "%.1f", $2 / 1024 }' "/proc/$GAME_PID/status"; }

start_game "$exe" "$work"
sleep 0.5
choose_parameter 3
choose_parameter 4
echo "Memory with background sound and video on ($DISPLAY)"
printf '%8s %10s\n' games "RSS MiB"
for game in $(seq "$games"); do
  play_game
  sleep 0.5
  case $game in 5 | 25 | 100 | 300) printf '%8d %10s\n' "$game" "$(status VmRSS)" ;; esac
done
echo "peak RSS $(status VmHWM) MiB; stderr lines: $(grep -c . "$work/stderr" || true)"
echo "target: at most 150 MiB, growing less than 5 MiB from game 25 to game 300"
