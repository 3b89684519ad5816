# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the tests that drive the real program's window on an X server (xdotool).

# own_display SCREEN COMMAND...: runs COMMAND on an X server of its own with a screen of
# SCREEN (WIDTHxHEIGHTxDEPTH). -displayfd lets the server take a free display by itself, so
# that programs tested side by side never meet on one; -noreset keeps it taking connections
# when a client (the probe below, a program that ended) was its last one. A server that takes no connection
# (seen once: a display whose socket was gone) is replaced by a new one.
own_display() {
  local screen=$1 file server display status=0
  shift
  for _ in 1 2 3; do
    file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$file" 2>/dev/null &
    server=$!
    for _ in $(seq 100); do
      [ -s "$file" ] && break
      sleep 0.05
    done
    display=":$(head -n1 "$file")"
    rm -f "$file"
    for _ in $(seq 50); do
      xdpyinfo -display "$display" >/dev/null 2>&1 && break
      sleep 0.1
    done
    xdpyinfo -display "$display" >/dev/null 2>&1 && break
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null || true
    server=
  done
  if [ -n "$server" ]; then
    DISPLAY=$display "$@" || status=$?
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null || true
  else
    echo "FAIL: Xvfb did not start" >&2
    status=1
  fi
  return $status
}

# window_of NAME: the id of the mapped window titled NAME, waited for up to 15 s.
window_of() {
  local id
  for _ in $(seq 75); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.2
  done
  echo "FAIL: no window $1" >&2
  return 1
}

# geometry ID: "x y width height" of the window on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width/ {w = $NF} /^ *Height/ {h = $NF} END {print x, y, w, h}'
}

# toggle_statistics ID: "Параметры" > "Показать статистику" from the keyboard, and waits until
# the window's width has changed.
toggle_statistics() {
  local before
  before=$(geometry "$1")
  xdotool windowfocus "$1" && sleep 0.3
  xdotool key F10 && sleep 0.3 && xdotool key Right && sleep 0.3
  xdotool key Down && sleep 0.2 && xdotool key Return
  for _ in $(seq 50); do
    [ "$(geometry "$1" | cut -d' ' -f3)" != "$(echo "$before" | cut -d' ' -f3)" ] && return 0
    sleep 0.1
  done
  echo "FAIL: the window did not change its width" >&2
  return 1
}
