#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The one time a build may put into its files, so that two builds of the same source give the
# same bytes: SOURCE_DATE_EPOCH when it is set, else the time of the last commit, else (in a
# tree without git) the day of the newest release in NEWS.
# Usage: source-date-epoch.sh
set -euo pipefail
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  echo "$SOURCE_DATE_EPOCH"
  exit
fi
source=$(dirname "$(realpath "$0")")/..
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source" log -1 --format=%ct
else
  read -r _ day < <("$source/dist/releases.sh" "$source/NEWS")
  date -u -d "$day" +%s
fi
