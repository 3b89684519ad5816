#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# tools/compare_screens.sh BEFORE AFTER [DIFF_DIR]: compares two sets of pictures taken by
# tools/take_screens.sh, pixel by pixel (ImageMagick's compare -metric AE): for each picture,
# how many pixels differ and where, as the rectangles (WIDTHxHEIGHT+LEFT+TOP) of the areas that
# differ, so that they can be told apart as controls. Where they differ, DIFF_DIR (AFTER/diff)
# gets the picture with the differing pixels marked. Exits 1 when any picture differs or is
# missing from AFTER.
set -euo pipefail
before=$(realpath "$1")
after=$(realpath "$2")
diffs=$(realpath -m "${3:-$after/diff}")
status=0
while IFS= read -r shot; do
  name=${shot#"$before"/}
  if [ ! -e "$after/$name" ]; then
    echo "$name: missing"
    status=1
    continue
  fi
  if [ "$(identify -format '%wx%h' "$shot")" != "$(identify -format '%wx%h' "$after/$name")" ]; then
    echo "$name: size $(identify -format '%wx%h' "$shot") -> $(identify -format '%wx%h' "$after/$name")"
    status=1
    continue
  fi
  pixels=$(compare -metric AE "$shot" "$after/$name" null: 2>&1 || true)
  if [ "$pixels" = 0 ]; then
    echo "$name: same"
    continue
  fi
  status=1
  mkdir -p "$(dirname "$diffs/$name")"
  compare "$shot" "$after/$name" "$diffs/$name" 2>/dev/null || true
  echo "$name: $pixels pixels differ, in:"
  # The differing pixels white on black, and the rectangles of their connected areas, the
  # background (the first, black) left out.
  convert "$shot" "$after/$name" -compose difference -composite -threshold 0 \
    -define connected-components:verbose=true -connected-components 8 null: |
    awk 'NR > 2 && $NF != "gray(0)" && $NF != "srgb(0,0,0)" {print "  " $2}'
done < <(find "$before" -name '*.png' -not -path '*/diff/*' | sort)
exit $status
