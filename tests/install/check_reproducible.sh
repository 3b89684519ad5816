#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two runs of "make TARGET" from two fresh clones of the checkout's commit, in folders of
# different names and depths, must give byte-identical files: by default the Debian package
# ("make package"), or the files named, relative to the clone (patterns allowed). Changes not
# committed are not in the clones: the check is about what is committed. Without git there is
# nothing to clone, and the check skips.
# Usage: check_reproducible.sh SOURCE_DIR [TARGET FILE...]
set -euo pipefail
source=$1
target=${2:-package}
if [ $# -gt 2 ]; then files=("${@:3}"); else files=('build/release/package/*.deb'); fi
git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1 || {
  echo "not a git checkout: nothing to clone"
  exit 77
}
commit=$(git -C "$source" rev-parse HEAD)
if [ -n "$(git -C "$source" status --porcelain --untracked-files=no)" ]; then
  echo "note: the checkout has changes not committed; the clones build $commit without them"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The clones build as CI builds: no compiler cache, no make of the caller around them, and no
# time from the caller (each takes it from its own commit).
unset CMAKE_CXX_COMPILER_LAUNCHER MAKEFLAGS MFLAGS MAKELEVEL SOURCE_DATE_EPOCH

build() { # build FOLDER: clones the commit into FOLDER and makes the target there
  git clone --quiet --no-checkout "$source" "$1"
  git -C "$1" checkout --quiet --detach "$commit"
  make -C "$1" "$target" >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    echo "FAIL: make $target in $1" >&2
    exit 1
  }
}
first=$work/one/krestiki-noliki
second=$work/second/place/src
build "$first"
build "$second"
failed=0
for pattern in "${files[@]}"; do
  # shellcheck disable=SC2086 # the pattern is to be expanded
  for file in $(cd "$first" && compgen -G "$pattern" || echo "$pattern"); do
    if cmp "$first/$file" "$second/$file"; then
      echo "reproducible: $(basename "$file") is byte for byte the same from both clones"
      sha256sum "$first/$file" | cut -d' ' -f1
      continue
    fi
    failed=1
    echo "FAIL: the two $(basename "$file") differ" >&2
    if [[ $file == *.deb ]]; then
      for deb in "$first/$file" "$second/$file"; do
        dpkg-deb -x "$deb" "${deb%.deb}.root"
        dpkg-deb -e "$deb" "${deb%.deb}.root/DEBIAN"
      done
      diff -r "$first/${file%.deb}.root" "$second/${file%.deb}.root" >&2 || true
    fi
  done
done
exit $failed
