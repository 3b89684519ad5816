#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every file of the project is under a known licence (REUSE). In a git checkout "the project"
# is what the repository tracks, as it stands in the working tree: a log or a scratch file a
# developer leaves in his clone is none of it. Elsewhere (an unpacked source tarball) it is
# the whole tree.
# Usage: check_licences.sh SOURCE_DIR
set -euo pipefail
source=$(realpath "$1")
if ! git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  exec reuse --root "$source" lint
fi
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
# Tracked files deleted in the working tree are gone from the project as well.
git -C "$source" ls-files -z | (cd "$source" && xargs -0 cp --parents -t "$copy" 2>/dev/null || true)
reuse --root "$copy" lint
