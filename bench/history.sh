#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reading a history of ROWS games and opening the history window on it, under a private
# Xvfb (see history_open.cpp for what each figure covers).
# Usage: bench/history.sh [ROWS=100000] [SCREENSHOT.png]   (RUNS=7 by default)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=$(realpath "${KN_HISTORY_OPEN:-$here/../build/release/bench/kn_history_open}")
[ -x "$bench" ] || { echo "history: $bench missing (cmake --build --preset release)" >&2; exit 1; }
work=$(mktemp -d)
# shellcheck source=bench/xvfb.sh
. "$here/xvfb.sh"
trap 'stop_xvfb; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
start_xvfb "$work"
shot=${2:-}
[ -z "$shot" ] || shot=$(realpath -m "$shot")
"$bench" "${1:-100000}" ${shot:+"$shot"}
echo "target: read and open (first) each under 100 ms for 100,000 games, under 1 s for 1,000,000 games with peak memory under 200 MB"
