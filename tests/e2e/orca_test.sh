#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window with the real screen reader: a private session bus with the accessibility
# bus, a private X server, a speech server that speaks into the void, the screen reader
# writing all it says to its debug log, and a player's script that plays by keyboard and
# then reads that log.
# Usage: orca_test.sh GAME PLAYER_SCRIPT [GAME_FOLDER]
# GAME_FOLDER holds files the game finds in its folder at start (a history to walk through).
set -euo pipefail
game=$(realpath "$1")
player=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game/Save" "$work/home" "$work/run" "$work/speechd"
[ -z "${3:-}" ] || cp -r "$3"/. "$work/game/"
chmod 700 "$work/run"
# Everything the desktop services keep goes into this run's own folders.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/home/.config" \
  XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache" \
  GSETTINGS_BACKEND=memory QT_QPA_PLATFORM=xcb ORCA_LOG="$work/orca.log"
# No sound card here: the speech server's sound goes to libao's null driver.
echo "default_driver=null" >"$HOME/.libao"
cp -r /etc/speech-dispatcher/. "$work/speechd/"
sed -i 's/^#\? *AudioOutputMethod .*/AudioOutputMethod "libao"/' "$work/speechd/speechd.conf"

# The reader will not start beside another of the same user. In a process namespace of its
# own it meets none, and all it started ends with it; where there is none to have, it runs
# beside the others.
isolate=()
if unshare --pid --fork --mount-proc true 2>/dev/null; then
  isolate=(unshare --pid --fork --mount-proc)
fi
"${isolate[@]}" dbus-run-session -- xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -u
  work=$0 game=$1 player=$2
  speech-dispatcher -s -t 0 -C "$work/speechd" -L "$work" >"$work/speechd.out" 2>&1 &
  speechd=$!
  # The reader writes its debug log in blocks to a file, but line by line to a terminal: on a
  # terminal of its own, the log is complete at every moment.
  script -q -f -c "orca --debug-file /dev/stdout 2>\"$work/orca.out\"" "$ORCA_LOG" >/dev/null &
  orca=$!
  # The screen reader is ready once it has told the bus it listens.
  for _ in $(seq 150); do
    grep -q "ORCA: Startup complete\|Orca is now running\|SPEECH OUTPUT" "$ORCA_LOG" 2>/dev/null && break
    sleep 0.2
  done
  (cd "$work/game" && exec "$game") & game_pid=$!
  status=0
  /usr/bin/python3 "$player" || status=$?
  kill "$game_pid" "$orca" "$speechd" 2>/dev/null
  wait "$game_pid" "$orca" "$speechd" 2>/dev/null
  if [ "$status" -ne 0 ]; then
    echo "--- what the screen reader said:"
    grep "SPEECH OUTPUT" "$ORCA_LOG" || true
    tail -n 20 "$work/orca.out" "$work/speechd.out"
  fi
  exit "$status"' "$work" "$game" "$player"
