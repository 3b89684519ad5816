#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# tools/win32_dpi_screenshots.sh [BUILD_DIR [OUT_DIR]]: pictures of the game's windows under
# Wine at each display scale the exe tests play at (the game mid-game, with the statistics
# shown, and the history window), taken with ImageMagick's import on the test's own X server
# whenever the test asks for one (game_dpi_test.cpp). BUILD_DIR is a Windows build
# (build/windows); the pictures go to OUT_DIR (BUILD_DIR/dpi-screenshots), one PNG each.
set -euo pipefail

build=$(realpath "${1:-build/windows}")
out=$(realpath -m "${2:-$build/dpi-screenshots}")
here=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.wanted

# On the X server: a watcher that answers each NAME.wanted with NAME.png, then the tests.
xvfb-run -a -s "-screen 0 2560x1600x24 -nolisten tcp" bash -c '
  out=$1
  shift
  while sleep 0.2; do
    for wanted in "$out"/*.wanted; do
      [ -e "$wanted" ] || continue
      shot=${wanted%.wanted}
      import -window root "$shot.part.png" && mv "$shot.part.png" "$shot.png"
      rm -f "$wanted"
    done
  done &
  watcher=$!
  status=0
  KN_SCREENSHOTS=$out "$@" || status=$?
  kill "$watcher"
  exit "$status"
' screenshots "$out" "$here/tests/windows/wine_run.sh" --on-this-display \
  "$build/tests/win32/kn_game_exe_tests.exe" --gtest_filter='DisplayScales/*'
ls "$out"/*.png
