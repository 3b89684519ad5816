#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two "make package" runs from two fresh clones of the checkout's commit, in folders of
# different names and depths, must give byte-identical packages. Changes not committed are not
# in the clones: the check is about what is committed. Without git there is nothing to clone,
# and the check skips.
# Usage: check_reproducible.sh SOURCE_DIR
set -euo pipefail
source=$1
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

build() { # build FOLDER: clones the commit into FOLDER and makes its package there
  git clone --quiet --no-checkout "$source" "$1"
  git -C "$1" checkout --quiet --detach "$commit"
  make -C "$1" package >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    echo "FAIL: make package in $1" >&2
    exit 1
  }
  echo "$1"/build/release/package/*.deb
}
first=$(build "$work/one/krestiki-noliki")
second=$(build "$work/second/place/src")
if cmp "$first" "$second"; then
  echo "reproducible: $(basename "$first") is byte for byte the same from both clones"
  sha256sum "$first" | cut -d' ' -f1
else
  echo "FAIL: the two packages differ" >&2
  for deb in "$first" "$second"; do
    dpkg-deb -x "$deb" "${deb%.deb}.root"
    dpkg-deb -e "$deb" "${deb%.deb}.root/DEBIAN"
  done
  diff -r "${first%.deb}.root" "${second%.deb}.root" >&2 || true
  exit 1
fi
