#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# same_files_test.sh LINUX_FILES WINE_RUN SEEDED_GAMES_EXE: runs the Windows build of the
# seeded games under Wine and compares what it leaves, byte for byte, with what the Linux
# build left in LINUX_FILES.
set -euo pipefail
linux=$1 wine_run=$2 exe=$3
windows=$(mktemp -d)
trap 'rm -rf "$windows"' EXIT
"$wine_run" "$exe" "Z:$windows"
status=0
for name in AutoSave.ini History.csv; do
  if cmp "$linux/$name" "$windows/$name"; then
    echo "$name: the same $(wc -c <"$windows/$name") bytes"
  else
    diff <(cat -A "$linux/$name") <(cat -A "$windows/$name") || true
    status=1
  fi
done
exit $status
