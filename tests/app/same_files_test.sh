#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# same_files_test.sh LINUX_FILES PREFIX RUN...: runs another system's build of the seeded games
# (RUN, given a folder: under Wine, or Node.js) and compares what it leaves, byte for byte, with
# what the Linux build left in LINUX_FILES. PREFIX makes a Linux path that system's (Wine's "Z:").
set -euo pipefail
linux=$1 prefix=$2
shift 2
other=$(mktemp -d)
trap 'rm -rf "$other"' EXIT
"$@" "$prefix$other"
status=0
for name in AutoSave.ini History.csv; do
  if cmp "$linux/$name" "$other/$name"; then
    echo "$name: the same $(wc -c <"$other/$name") bytes"
  else
    diff <(cat -A "$linux/$name") <(cat -A "$other/$name") || true
    status=1
  fi
done
exit $status
