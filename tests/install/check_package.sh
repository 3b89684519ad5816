#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as a distribution takes it: exactly the installed files with the game in
# /usr/games, in section games, depending on the libraries its binaries link and on the
# Wayland platform plugin; the launcher's command in the package and answering there without
# a display.
# Usage: check_package.sh DEB INSTALLED_FILES
set -euo pipefail
deb=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

package=$(dpkg-deb -f "$deb" Package)
diff -u <({ sed 's|^bin/|games/|; s|^|usr/|' "$2"
  printf 'usr/share/doc/%s/%s\n' "$package" changelog.gz "$package" copyright; } | LC_ALL=C sort) \
  <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./||; /[^/]$/p' | LC_ALL=C sort) ||
  fail "the package's files differ from $2 (with the game in games/)"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6multimedia6 libc6; do
  [[ $depends == *"$library "* ]] || fail "no dependency on $library: $depends"
done
[[ ", $depends," == *", qt6-wayland,"* ]] || fail "no dependency on qt6-wayland: $depends"
dpkg-deb -x "$deb" "$work"
command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$work"/usr/share/applications/*.desktop)
[ -x "$work/usr/games/$command" ] || fail "the launcher's command $command is not in /usr/games"
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$work/usr/games/$command" --version) ||
  fail "the packaged game does not answer --version"
[[ $version == "$package "*" $(dpkg-deb -f "$deb" Version)"$'\n'* ]] ||
  fail "the packaged game says it is $version"
exit $failed
