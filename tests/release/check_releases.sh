#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The releases in NEWS are those of the AppStream metainfo, version for version and day for day,
# and the newest is the project's version, which the manual pages name too.
# Usage: check_releases.sh SOURCE_DIR PROJECT_VERSION DESKTOP_ID
set -euo pipefail
source=$1 version=$2 id=$3
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

news=$("$source/dist/releases.sh" "$source/NEWS")
[ -n "$news" ] || fail "NEWS lists no release"
metainfo=$(sed -nE 's|.*<release version="([^"]+)" date="([^"]+)".*|\1 \2|p' \
  "$source/dist/$id.metainfo.xml")
diff -u <(echo "$news") <(echo "$metainfo") || fail "NEWS and the metainfo list other releases"
read -r newest _ <<<"$news"
[ "$newest" = "$version" ] || fail "the newest release in NEWS is $newest, the project's $version"
for page in "$source"/dist/krestiki-noliki.6 "$source"/dist/*/krestiki-noliki.6; do
  grep -q "^\.TH .* \"krestiki-noliki $version\"" "$page" ||
    fail "the manual page $page names another version: $(grep '^\.TH' "$page")"
done
exit $failed
