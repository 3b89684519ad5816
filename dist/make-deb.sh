#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made from a staged install of the build the way Debian's own tools make
# one: the game in /usr/games, stripped binaries, the copyright file and the changelog made
# from the tree, no maintainer scripts (the media module is private and needs no ldconfig).
# Two runs on the same source give the same bytes: every time in the package is
# SOURCE_DATE_EPOCH, every owner root, every file list sorted.
# Usage: make-deb.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail
build=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
dist=$(dirname "$(realpath "$0")")
source=$(realpath "$dist/..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C
SOURCE_DATE_EPOCH=$("$dist/source-date-epoch.sh")
export SOURCE_DATE_EPOCH

# The control fields the build wrote (package.cmake); the version must be the newest in NEWS.
control=$build/package-control
package=$(sed -n 's/^Package: //p' "$control")
version=$(sed -n 's/^Version: //p' "$control")
maintainer=$(sed -n 's/^Maintainer: //p' "$control")
needs=$(sed -n 's/^Depends: //p' "$control")  # what no binary links, such as plugins
read -r newest _ < <("$dist/releases.sh" "$source/NEWS")
[ "$version" = "$newest" ] || {
  echo "the version $version is not the newest release in NEWS, $newest" >&2
  exit 1
}

root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
mv "$root/usr/bin" "$root/usr/games"
game=$root/usr/games/$package
module=$(find "$root/usr/lib" -name '*.so')
strip --remove-section=.comment --remove-section=.note "$game"
strip --remove-section=.comment --remove-section=.note --strip-unneeded "$module"

doc=$root/usr/share/doc/$package
mkdir -p "$doc"
"$dist/debian-copyright.sh" "$source" >"$doc/copyright"
"$dist/debian-changelog.sh" "$source/NEWS" "$package" "$maintainer" | gzip -9n >"$doc/changelog.gz"

find "$root" -type d -exec chmod 0755 {} +
find "$root" -type f -exec chmod 0644 {} +
chmod 0755 "$game"

mkdir "$root/DEBIAN"
# dpkg-shlibdeps reads the source's control file; the package's own fields come from the build.
mkdir "$work/debian"
printf 'Source: %s\n\nPackage: %s\nArchitecture: any\n' "$package" "$package" >"$work/debian/control"
depends=$(cd "$work" && dpkg-shlibdeps -O -e"$game" -e"$module" | sed -n 's/^shlibs:Depends=//p')
# Installed-Size as dpkg-gencontrol counts it: KiB rounded up per file, one per folder.
size=$(find "$root/usr" \( -type f -printf '%s\n' \) -o \( -type d -printf '1024\n' \) |
  awk '{ kib += int(($1 + 1023) / 1024) } END { print kib }')
{
  sed '/^Depends:/d; /^Description:/,$d' "$control"
  echo "Architecture: $(dpkg --print-architecture)"
  echo "Installed-Size: $size"
  echo "Depends: $depends${needs:+, $needs}"
  sed -n '/^Description:/,$p' "$control"
} >"$root/DEBIAN/control"
(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) >"$root/DEBIAN/md5sums"
chmod 0644 "$root/DEBIAN"/*

find "$root" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
deb=$out/${package}_${version}_$(dpkg --print-architecture).deb
# One compressor thread: the compressed bytes do not depend on the machine's processors.
dpkg-deb --root-owner-group -Zxz --threads-max=1 --build "$root" "$deb" >/dev/null
echo "$deb"
