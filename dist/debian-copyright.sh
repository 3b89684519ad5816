#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's machine-readable copyright file (DEP-5), made from the licence information in
# the tree: the header and the annotations of .reuse/dep5, and the SPDX header of every file.
# Usage: debian-copyright.sh SOURCE_DIR
set -euo pipefail
cd "$1"
export LC_ALL=C
project_licence=GPL-3.0-or-later

# The files of the source: those git keeps, or in a tree without git all but the build's.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files() { git -c core.quotepath=off ls-files; }  # names as they are, Cyrillic too
else
  files() {
    find . -path ./.git -prune -o -path './build*' -prune -o -path ./game -prune -o -type f \
      -printf '%P\n'
  }
fi
# FILE's licence as its SPDX header names it, if it has one.
# (The tags are written "[:]" here, so that this file's own lines are not read as its header.)
licence_of() {
  head -n 5 -- "$1" | sed -nE 's/.*SPDX-License-Identifier[:] ([A-Za-z0-9.+-]+).*/\1/p' | head -n 1
}
declare -A licensed
while IFS= read -r file; do
  licence=$(licence_of "$file")
  [ -n "$licence" ] && [ "$licence" != "$project_licence" ] && licensed[$licence]+=" $file"
done < <(files | sort)
copyright=$(files | while IFS= read -r file; do head -n 5 -- "$file"; done |
  sed -nE 's/.*SPDX-FileCopyrightText[:] (.*[^ ]) *$/\1/p' | sed 's/ -->$//' | sort -u)

# The header paragraph of .reuse/dep5, then its file paragraphs without their comments.
sed -n '1,/^$/p' .reuse/dep5
cat <<PARAGRAPH
Files: *
Copyright: $copyright
License: $project_licence
Comment: The sounds, the music and the clips of the media pack are made by the
 game's own script, tools/media/make-media-pack.sh, from synthesis alone, and
 fall under the same licence.

PARAGRAPH
sed '1,/^$/d; /^#/d' .reuse/dep5
for licence in $(printf '%s\n' "${!licensed[@]}" | sort); do
  printf '\nFiles:%s\nCopyright: %s\nLicense: %s\n' "${licensed[$licence]}" "$copyright" "$licence"
done

# The text of each licence lies in Debian's common licences.
for licence in $project_licence $(printf '%s\n' "${!licensed[@]}" | sort); do
  echo
  case $licence in
  GPL-3.0-or-later)
    cat <<'TEXT'
License: GPL-3.0-or-later
 This program is free software: you can redistribute it and/or modify it under
 the terms of the GNU General Public License as published by the Free Software
 Foundation, either version 3 of the License, or (at your option) any later
 version.
 .
 This program is distributed in the hope that it will be useful, but WITHOUT ANY
 WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A
 PARTICULAR PURPOSE. See the GNU General Public License for more details.
 .
 On Debian systems, the complete text of the GNU General Public License version
 3 can be found in "/usr/share/common-licenses/GPL-3".
TEXT
    ;;
  CC0-1.0)
    cat <<'TEXT'
License: CC0-1.0
 To the extent possible under law, the authors have dedicated all copyright and
 related and neighbouring rights to this work to the public domain worldwide.
 This work is distributed without any warranty.
 .
 On Debian systems, the complete text of the CC0 1.0 Universal licence can be
 found in "/usr/share/common-licenses/CC0-1.0".
TEXT
    ;;
  *)
    echo "no licence paragraph for $licence" >&2
    exit 1
    ;;
  esac
done
