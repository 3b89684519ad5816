#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's Debian changelog, made from NEWS: an entry for each release, with its items.
# Usage: debian-changelog.sh NEWS PACKAGE MAINTAINER
set -euo pipefail
news=$1 package=$2 maintainer=$3

# The trailer of the entry of the release made on the day $1.
trailer() { printf '\n -- %s  %s\n' "$maintainer" "$(LC_ALL=C date -u -R -d "$1")"; }

day=
while IFS= read -r line; do
  if [[ $line =~ ^([0-9]+(\.[0-9]+)*)\ \(([0-9]{4}-[0-9]{2}-[0-9]{2})\)$ ]]; then
    if [ -n "$day" ]; then trailer "$day" && echo; fi
    day=${BASH_REMATCH[3]}
    printf '%s (%s) unstable; urgency=medium\n\n' "$package" "${BASH_REMATCH[1]}"
  elif [ -n "$day" ] && [ -n "$line" ]; then
    echo "$line"
  fi
done <"$news"
[ -n "$day" ] || { echo "no release in $news" >&2; exit 1; }
trailer "$day"
