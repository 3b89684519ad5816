#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the game's event loop stalls while it is played, with and without media.
# Each run starts the game under a private Xvfb in a fresh folder, switches the background
# sound and the video on (disabled items without media; the menu is opened once before, since
# a menu's first popup is no cost of the game's), plays three games at level 1 by
# clicks and meanwhile probes the event loop with back-to-back _NET_WM_PING round trips
# (kn_stall_probe). Runs: no "Data base"; the media pack with GStreamer's registry warm;
# with an empty registry (a fresh GST_REGISTRY file, as on the first start after
# installing); broken media (text files under every media name). For the media runs the
# first sound's latency is timed beside it by kn_media_latency with the same registry state.
# Usage: bench/stall.sh [EXE]   (EXE in a build or installed tree, whose media module and
# media pack it uses; STALL_DETAIL=1 lists every stall longer than a frame with its time)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build="$here/../build/release"
exe=$(realpath "${1:-$build/src/app/krestiki-noliki}")
module=$(realpath -m "$(dirname "$exe")/../lib/krestiki-noliki/libkn_qt_media.so")
probe=$(realpath "${KN_STALL_PROBE:-$build/bench/kn_stall_probe}")
latency=$(realpath "${KN_MEDIA_LATENCY:-$build/bench/kn_media_latency}")
for f in "$exe" "$module" "$probe" "$latency"; do
  [ -e "$f" ] || { echo "stall: $f missing (cmake --build --preset release)" >&2; exit 1; }
done
command -v xdotool >/dev/null || { echo "stall: needs xdotool" >&2; exit 1; }

# shellcheck source=bench/play.sh
. "$here/play.sh"
begin_play_session
# The run without media uses a copy of the executable alone: beside the tree's own it would
# find the media pack installed with it.
mkdir -p "$work/bare"
cp "$exe" "$work/bare/"

"$here/../tools/media/make-media-pack.sh" "$work/pack" >/dev/null
# Every media file, broken: a line of text under each name.
mkdir -p "$work/broken"
(cd "$work/pack" && find "Data base" -type f) | while read -r file; do
  mkdir -p "$work/broken/$(dirname "$file")"
  echo "not a medium" >"$work/broken/$file"
done
warm_registry="$work/registry-warm.bin"

# first_sound MEDIA REGISTRY: "ready_ms first_ms next_ms" of a sound in a folder with MEDIA.
first_sound() {
  local dir
  dir=$(mktemp -d "$work/latency.XXXX")
  cp -r "$work/$1/Data base" "$dir/"
  (cd "$dir" && GST_REGISTRY="$2" QT_QPA_PLATFORM=offscreen "$latency" "$module" 2>/dev/null) |
    awk '{ print $2, $4, $6 }'
}

# run LABEL MEDIA REGISTRY [SOUND_REGISTRY]: one table row; the first sound is timed with
# SOUND_REGISTRY when given.
run() {
  local label=$1 media=$2 registry=$3 dir result sound="-" lines
  dir=$(mktemp -d "$work/run.XXXX")
  [ "$media" = none ] || cp -r "$work/$media/Data base" "$dir/"
  export GST_REGISTRY=$registry
  if [ "$media" = none ]; then start_game "$work/bare/$(basename "$exe")" "$dir"
  else start_game "$exe" "$dir"; fi
  # A menu's first popup costs any Qt window the same; it is not what is measured here.
  open_parameters
  xdotool key Escape
  sleep 0.2
  "$probe" "$GAME_WINDOW" >"$dir/probe" &
  local probe_pid=$!
  sleep 0.5
  choose_parameter 3
  choose_parameter 4
  for _ in 1 2 3; do
    play_game
    sleep 1
  done
  kill -INT "$probe_pid"
  wait "$probe_pid" || true
  stop_game
  unset GST_REGISTRY
  result=$(awk 'NR == 1 { print $4, $6, $2 }' "$dir/probe")
  [ -z "${4:-}" ] || sound=$(first_sound "$media" "$4" | tr ' ' /)
  lines=$(grep -c . "$dir/stderr" || true)
  # shellcheck disable=SC2086
  printf '%-30s %10s %10s %8s %20s %8s\n' "$label" $result "$sound" "$lines"
  # With STALL_DETAIL=1: when each stall longer than a frame came, in s since the probe began.
  [ -z "${STALL_DETAIL:-}" ] || awk '$1 == "slow" { printf "    %6.2f s  %6.1f ms\n", $2, $3 }' "$dir/probe"
}

# The warm registry is made by a first run of the media system.
first_sound pack "$warm_registry" >/dev/null

echo "Event-loop stalls over three games at level 1, background and video on ($DISPLAY, $(nproc) cores)"
printf '%-30s %10s %10s %8s %20s %8s\n' "" "worst ms" "p99 ms" pings "ready/1st/next ms" stderr
run "no Data base" none "$warm_registry"
run "media, registry warm" pack "$warm_registry" "$warm_registry"
run "media, registry empty" pack "$work/cold-game.bin" "$work/cold-sound.bin"
run "broken media, registry warm" broken "$warm_registry"
echo "target: worst stall at most 16 ms in every run"
