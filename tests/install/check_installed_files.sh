#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What an installed tree must hold, checked the way a desktop and a distribution check it:
# exactly the expected files, a launcher and metainfo their validators pass without a
# single warning, an icon for the name the launcher gives, and manual pages that render
# without a warning.
# Usage: check_installed_files.sh ROOT EXPECTED_LIST
set -euo pipefail
root=$1/usr
expected=$2
export LC_ALL=C.UTF-8
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

diff -u "$expected" <(cd "$root" && find . -type f -printf '%P\n' | LC_ALL=C sort) ||
  fail "the installed files differ from $expected"

desktop=$(echo "$root"/share/applications/*.desktop)
id=$(basename "$desktop" .desktop)
desktop-file-validate "$desktop" || fail "desktop-file-validate"

metainfo=$root/share/metainfo/$id.metainfo.xml
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli: $report"
# Errors, warnings, infos and pedantic hints are all lines of the form "X: id:line: tag".
if grep -E '^[EWIP]: ' <<<"$report"; then fail "appstreamcli has remarks"; fi
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"

icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$id" ] || fail "the launcher's icon $icon is not named after it"
[ -f "$root/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"

# Each page, the English one and the Russian one, cleanly in a UTF-8 terminal and in one
# without a locale (LANG unset: plain ASCII), where Russian words are transliterated rather
# than lost.
declare -A exit_command=([utf8]=Выход [ascii]=Vykhod)
for page in man6 ru/man6; do
  source=$root/share/man/$page/krestiki-noliki.6.gz
  for device in utf8 ascii; do
    warnings=$(zcat "$source" | groff -k -man -T"$device" -ww -z 2>&1) ||
      fail "groff -T$device failed on $page"
    [ -z "$warnings" ] || fail "$page renders with warnings for $device: $warnings"
    text=$(zcat "$source" | groff -k -man -T"$device" -P-cbu)
    grep -q "${exit_command[$device]}" <<<"$text" || fail "$page for $device lost the game's words"
  done
done

exit $failed
