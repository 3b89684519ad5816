#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The licence check judges what the repository tracks: a stray file in a developer's clone does
# not fail it, a tracked file without a licence does.
# Usage: check_licences_test.sh SOURCE_DIR CHECK_SCRIPT
set -euo pipefail
source=$(realpath "$1")
check=$(realpath "$2")
git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout"; exit 77; }
clone=$(mktemp -d)
trap 'rm -rf "$clone"' EXIT
git clone -q --no-hardlinks "$source" "$clone/project"
cd "$clone/project"
echo "a log left in the clone" >stray.log
"$check" . >/dev/null || { echo "FAIL: an untracked file failed the check" >&2; exit 1; }
git add stray.log
if "$check" . >/dev/null 2>&1; then
  echo "FAIL: a tracked file without a licence passed the check" >&2
  exit 1
fi
echo "untracked files ignored, tracked ones checked"
