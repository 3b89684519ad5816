#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game looks the same on every desktop: its window, narrow and wide, and an open menu,
# grabbed under the default settings, under a platform theme (qt6ct with a large serif font,
# the "darker" colour scheme and the Fusion style), with -style Windows and with
# QT_STYLE_OVERRIDE, are the same pixel for pixel, at scale 1 and 2. A bare Qt window under the
# same settings shows that each setting did reach the program.
# Usage: same_look_test.sh GAME BARE_WINDOW [SHOTS_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/x_game.sh
. "$here/x_game.sh"
game=$(realpath "$1")
bare=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${3:-$work/shots}
mkdir -p "$shots" "$work/config/qt6ct"
cat >"$work/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion

[Fonts]
fixed="DejaVu Serif,15,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
general="DejaVu Serif,15,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"
CONF

# grab DIR PROGRAM [ARGS]: the program's window into DIR, on a server of its own, from a
# fresh game folder: narrow.png, menu.png (the screen with "Система" open) and wide.png; for
# the bare window only narrow.png.
grab() {
  local dir=$1 folder
  shift
  mkdir -p "$dir"
  folder=$(mktemp -d "$work/game.XXXX")
  mkdir "$folder/Save"
  (cd "$folder" && own_display 1600x1200x24 timeout 60 bash -c '
    . "$0"
    dir=$1
    shift
    "$@" 2>"$dir/stderr.log" & program=$!
    trap "kill $program 2>/dev/null" EXIT
    name="Крестики-нолики"
    [ "$(basename "$1")" = kn_bare_window ] && name="Пустое окно"
    id=$(window_of "$name") || { cat "$dir/stderr.log" >&2; exit 1; }
    sleep 1
    import -window "$id" "$dir/narrow.png"
    [ "$name" = "Пустое окно" ] && exit 0
    xdotool windowfocus "$id" && sleep 0.3
    xdotool key F10 && sleep 0.5
    import -window root "$dir/menu.png"
    xdotool key Escape && sleep 0.2 && xdotool key Escape && sleep 0.2
    toggle_statistics "$id"
    sleep 0.5
    import -window "$id" "$dir/wide.png"' "$here/x_game.sh" "$dir" "$@")
}

# differing A B: the number of pixels in which two grabs differ.
differing() {
  compare -metric AE "$1" "$2" null: 2>&1 || true
}

unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
export QT_QPA_PLATFORM=xcb
failed=0
for scale in 1 2; do
  export QT_SCALE_FACTOR=$scale
  out="$shots/scale$scale"
  grab "$out/default" "$game"
  grab "$out/default-bare" "$bare"
  XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORMTHEME=qt6ct grab "$out/qt6ct" "$game"
  XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORMTHEME=qt6ct grab "$out/qt6ct-bare" "$bare"
  grab "$out/style-windows" "$game" -style Windows
  grab "$out/style-windows-bare" "$bare" -style Windows
  QT_STYLE_OVERRIDE=Windows grab "$out/style-override" "$game"
  for variant in qt6ct style-windows; do
    if [ "$(differing "$out/default-bare/narrow.png" "$out/$variant-bare/narrow.png")" = 0 ]; then
      echo "FAIL: scale $scale: $variant does not reach a bare Qt window" >&2
      failed=1
    fi
  done
  for variant in qt6ct style-windows style-override; do
    for shot in narrow menu wide; do
      pixels=$(differing "$out/default/$shot.png" "$out/$variant/$shot.png")
      if [ "$pixels" != 0 ]; then
        echo "FAIL: scale $scale, $variant: $shot differs in $pixels pixels" >&2
        failed=1
      fi
    done
  done
done
[ $failed = 0 ] && echo "same look: every grab alike at scale 1 and 2"
exit $failed
