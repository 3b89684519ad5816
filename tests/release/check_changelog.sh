#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian changelog made from a NEWS of several releases is one Debian's own parser reads
# without a remark: an entry for each release, newest first, on its day, with its items.
# Usage: check_changelog.sh SOURCE_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/NEWS" <<'NEWS'
The releases, newest first.

2.0 (2027-03-01)
  * A long item that goes on
    on a second line.
  * Another.

1.10 (2026-12-31)
  * The first.
NEWS
"$1/dist/debian-changelog.sh" "$work/NEWS" krestiki-noliki "A Maintainer <a@example.org>" \
  >"$work/changelog"
parsed=$(dpkg-parsechangelog -l "$work/changelog" --all --format rfc822 2>"$work/remarks")
failed=0
[ ! -s "$work/remarks" ] || { echo "FAIL: the parser remarks: $(cat "$work/remarks")" >&2; failed=1; }
# The items are the parser's "Changes" lines below each entry's title.
expected='Version: 2.0
Date: Mon, 01 Mar 2027 00:00:00 +0000
   * A long item that goes on
     on a second line.
   * Another.
Version: 1.10
Date: Thu, 31 Dec 2026 00:00:00 +0000
   * The first.'
diff -u <(echo "$expected") <(grep -E '^(Version|Date):|^   ' <<<"$parsed") ||
  { echo "FAIL: the changelog says otherwise" >&2; failed=1; }
exit $failed
