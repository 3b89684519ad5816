#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# installer_pictures_test.sh PICTURES_DIR: the installer's pictures, as the build leaves them in
# PICTURES_DIR, have the sizes the installer's pages are made for (164 x 314 down the first and
# last pages, 150 x 57 in the headings), and each BMP holds its drawing's pixels, every one.
set -euo pipefail
pictures=$1
status=0
for picture in welcome:164x314 header:150x57; do
  name=${picture%:*} size=${picture#*:}
  bmp=$pictures/$name.bmp png=$pictures/$name.png
  got=$(identify -format '%wx%h' "$bmp")
  # The number of pixels that differ, which compare writes to stderr.
  differing=$(compare -metric AE "$png" "$bmp" null: 2>&1 || true)
  if [ "$got" = "$size" ] && [ "$differing" = 0 ]; then
    echo "$name.bmp: $got, the same pixels as $name.png"
  else
    echo "$name.bmp: $got (wanted $size), $differing pixels other than in $name.png"
    status=1
  fi
done
exit $status
