#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: built by CPack into a scratch folder, it must install exactly the
# expected files under /usr, in section games, depending on the libraries its binaries
# link as dpkg-shlibdeps found them, and on the Wayland platform plugin.
# Usage: check_package.sh BUILD_DIR EXPECTED_LIST
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$1/CPackConfig.cmake" -B "$work" >"$work/log" 2>&1 || { cat "$work/log" >&2; exit 1; }
deb=$(echo "$work"/*.deb)
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

diff -u <(sed 's|^|usr/|' "$2") \
  <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./||; /[^/]$/p' | LC_ALL=C sort) ||
  fail "the package's files differ from $2"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6multimedia6 libc6; do
  [[ $depends == *"$library "* ]] || fail "no dependency on $library: $depends"
done
[[ ", $depends," == *", qt6-wayland,"* ]] || fail "no dependency on qt6-wayland: $depends"
exit $failed
