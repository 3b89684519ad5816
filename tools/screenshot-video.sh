#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a screenshot of the game's real window under Xvfb while an end-of-game clip plays
# over the board: makes the media pack, switches "Видео" on from the menu, and plays games
# with real mouse clicks until one ends in a win or a loss.
# Usage: tools/screenshot-video.sh EXECUTABLE OUTPUT.png
set -euo pipefail
exe=$(realpath "$1")
out=$(realpath -m "$2")
here=$(dirname "$(realpath "$0")")
for tool in xvfb-run xwininfo import convert python3; do
  command -v "$tool" >/dev/null || {
    echo "screenshot-video: needs $tool (xvfb, x11-utils, imagemagick, python3)" >&2
    exit 1
  }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/media/make-media-pack.sh" "$work" >/dev/null
mkdir "$work/Save"  # a portable game folder: the player's own stays untouched

# Mouse clicks through the X test extension, at root coordinates: click X Y [X Y ...].
cat >"$work/click.py" <<'EOF'
import ctypes, sys, time
x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
xtest = ctypes.cdll.LoadLibrary("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
display = ctypes.c_void_p(x11.XOpenDisplay(None))
points = list(map(int, sys.argv[1:]))
for x, y in zip(points[::2], points[1::2]):
    xtest.XTestFakeMotionEvent(display, -1, x, y, 0)
    x11.XFlush(display)
    time.sleep(0.15)
    for press in (True, False):
        xtest.XTestFakeButtonEvent(display, 1, press, 0)
        x11.XFlush(display)
        time.sleep(0.05)
    time.sleep(0.45)
EOF

cd "$work"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -u
  exe=$0 out=$1
  "$exe" 2>"game.err" & pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  id=
  for _ in $(seq 50); do
    id=$(xwininfo -root -tree | awk "/Крестики-нолики/ {print \$1; exit}")
    [ -n "$id" ] && break
    sleep 0.2
  done
  [ -n "$id" ] || { echo "screenshot-video: the window did not open" >&2; exit 1; }
  sleep 1
  info=$(xwininfo -id "$id")
  x=$(awk "/Absolute upper-left X/ {print \$4}" <<<"$info")
  y=$(awk "/Absolute upper-left Y/ {print \$4}" <<<"$info")
  height=$(awk "/Height/ {print \$2}" <<<"$info")
  top=$((y + height - 376))  # the client area lies below the menu bar
  # "Параметры", then its last item "Видео" (places as laid out by the game'\''s font).
  python3 click.py $((x + 102)) $((y + 7)) $((x + 112)) $((y + 87))
  board="270x240+$((x + 8))+$((top + 94))"
  for round in $(seq 12); do
    # A click on the message panel starts a new game; then every cell in turn.
    cells=()
    for cell in 0 1 2 3 4 5 6 7 8; do
      cells+=($((x + 53 + 90 * (cell % 3))) $((top + 134 + 80 * (cell / 3))))
    done
    python3 click.py $((x + 143)) $((top + 45)) "${cells[@]}"
    sleep 1.5
    import -window root shot.png
    # The board is grey; a clip is not.
    colour=$(convert shot.png -crop "$board" +repage -colorspace HSL -channel G -separate \
      +channel -format "%[fx:mean]" info:)
    if awk "BEGIN {exit !($colour > 0.25)}"; then
      sleep 1.5
      import -window "$id" "$out"
      echo "clip after $round game(s)"
      exit 0
    fi
  done
  echo "screenshot-video: no game ended in a clip; is \"Видео\" where this script clicks?" >&2
  exit 1' "$exe" "$out"
if [ -s game.err ]; then
  echo "the game said on stderr:"
  cat game.err
fi
echo "wrote $out"
