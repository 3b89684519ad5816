#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# tools/take_screens.sh OUT_DIR [RELEASE_BUILD [WINDOWS_BUILD]]: the same set of pictures of the
# game's windows, every time, so that two sets taken before and after a change can be compared
# pixel by pixel (tools/compare_screens.sh): the start window, the wide window and the history
# window, shown from the statistics and history files of tools/screens/game, on Linux (the
# release tree's game, Qt on Xvfb) and under Wine at 96 and 192 dpi (the Windows tree's exe).
# The game always runs from the same folder, /tmp/kn-shots/game, laid anew from those files for
# each run, so that no path shown differs between two sets. The Help window (F1) is taken too.
# OUT_DIR gets linux/, wine-96dpi/ and wine-192dpi/, each with start.png, wide.png,
# history.png and help.png.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
out=$(realpath -m "$1")
release=$(realpath "${2:-$root/build/release}")
windows=$(realpath "${3:-$root/build/windows}")
game_folder=/tmp/kn-shots/game
for tool in Xvfb xdotool xwininfo import; do
  command -v "$tool" >/dev/null || { echo "take_screens: needs $tool" >&2; exit 1; }
done
# shellcheck source=tests/e2e/x_game.sh
. "$root/tests/e2e/x_game.sh"

lay_game_folder() {
  rm -rf "$game_folder"
  mkdir -p "$game_folder"
  cp -r "$here/screens/game/." "$game_folder/"
}

# take DIR PROGRAM...: runs PROGRAM in the game folder on a screen of its own and takes its
# windows into DIR, with the keys a player uses: F10, the menu's title to the right, the item
# down, Return. Qt opens a title's menu as F10 and Right reach it; Windows only marks the title,
# and Return opens it (KN_TITLE_OPENS=Return).
take() {
  local dir=$1
  shift
  mkdir -p "$dir"
  rm -f "$dir"/*.png
  lay_game_folder
  (cd "$game_folder" && own_display 1600x1200x24 timeout 120 bash -c '
    . "$0"
    dir=$1
    shift
    "$@" >"$dir/program.log" 2>&1 & program=$!
    trap "kill $program 2>/dev/null" EXIT
    choose() {  # choose TITLE ITEM: counted from 0, separators not counted
      xdotool windowfocus "$id" && sleep 0.3
      xdotool key F10 && sleep 0.3
      for _ in $(seq "$1"); do xdotool key Right && sleep 0.2; done
      [ -n "${KN_TITLE_OPENS:-}" ] && xdotool key "$KN_TITLE_OPENS" && sleep 0.3
      for _ in $(seq "$2"); do xdotool key Down && sleep 0.2; done
      xdotool key Return
    }
    id=$(window_of "Крестики-нолики") || { cat "$dir/program.log" >&2; exit 1; }
    # The pointer waits in the screen'"'"'s corner, clear of every window: no tip in a picture.
    xdotool mousemove 0 0
    sleep 1.5
    import -window "$id" "$dir/start.png"
    before=$(geometry "$id" | cut -d" " -f3)
    choose 1 1
    for _ in $(seq 50); do
      [ "$(geometry "$id" | cut -d" " -f3)" != "$before" ] && break
      sleep 0.1
    done
    sleep 1
    import -window "$id" "$dir/wide.png"
    choose 1 4
    history=$(window_of "История игр")
    sleep 1.5
    import -window "$history" "$dir/history.png"
    xdotool windowfocus "$history" && sleep 0.2 && xdotool key Escape && sleep 0.5
    xdotool windowfocus "$id" && sleep 0.3 && xdotool key F1
    help=$(window_of "Справка")
    sleep 1
    import -window "$help" "$dir/help.png"' "$root/tests/e2e/x_game.sh" "$dir" "$@")
}

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 take "$out/linux" "$release/src/app/krestiki-noliki"

# shellcheck source=tests/windows/wine_prefix.sh
. "$root/tests/windows/wine_prefix.sh"
trap end_wine_prefix EXIT
for dpi in 96 192; do
  make_wine_prefix
  "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  # The prefix was made with no display: its server goes, and the game's starts on its screen.
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w
  KN_TITLE_OPENS=Return take "$out/wine-${dpi}dpi" "$WINE" "$windows/krestiki-noliki.exe"
  end_wine_prefix
done
rm -rf "$game_folder"
find "$out" -name '*.png' | sort
