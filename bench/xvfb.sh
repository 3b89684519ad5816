# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by the benchmark scripts: one private Xvfb for the whole run.
# start_xvfb WORKDIR  starts it on a display it picks itself, exports DISPLAY and sets
# XVFB_PID; the caller's cleanup trap ends it with stop_xvfb.

start_xvfb() {
  command -v Xvfb >/dev/null || { echo "needs Xvfb (package xvfb)" >&2; return 1; }
  local file="$1/display"
  : >"$file"
  # -displayfd: the server takes the first free display and tells us which.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$file" 2>"$1/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$file" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || { cat "$1/xvfb.log" >&2; return 1; }
    sleep 0.05
  done
  [ -s "$file" ] || { echo "Xvfb did not start" >&2; return 1; }
  DISPLAY=":$(head -n1 "$file")"
  export DISPLAY
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
}

stop_xvfb() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
}
