#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# tools/win32_dpi_screenshots.sh [BUILD_DIR [OUT_DIR]]: pictures of the game's windows under
# Wine at each display scale the exe tests play at (the game mid-game, with the statistics
# shown, the history window and the information box), taken with ImageMagick's import on the
# test's own X server whenever the test asks for one (tests/win32/game_dpi_test.cpp).
# BUILD_DIR is a Windows build (build/windows); the pictures go to OUT_DIR
# (BUILD_DIR/dpi-screenshots), one PNG each.
set -euo pipefail

if [ "${1:-}" != --on-this-display ]; then
  build=$(realpath "${1:-build/windows}")
  out=$(realpath -m "${2:-$build/dpi-screenshots}")
  mkdir -p "$out"
  rm -f "$out"/*.png "$out"/*.wanted
  exec xvfb-run -a -s "-screen 0 2560x1600x24 -nolisten tcp" "$0" --on-this-display "$build" "$out"
fi
build=$2
out=$3

# Back from xvfb-run, with its DISPLAY: a watcher answers each NAME.wanted with NAME.png while
# the tests run.
while sleep 0.2; do
  for wanted in "$out"/*.wanted; do
    [ -e "$wanted" ] || continue
    shot=${wanted%.wanted}
    import -window root "$shot.part.png" && mv "$shot.part.png" "$shot.png"
    rm -f "$wanted"
  done
done &
watcher=$!
trap 'kill "$watcher"' EXIT
KN_SCREENSHOTS=$out "$(dirname "$0")/../tests/windows/wine_run.sh" --on-this-display \
  "$build/tests/win32/kn_game_exe_tests.exe" --gtest_filter='DisplayScales/*'
ls "$out"/*.png
