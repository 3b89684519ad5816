#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The history window's memory on files of every kind, under a private Xvfb: the peak memory
# of kn_history_open (the file read, the window opened, reopened and redrawn once) on
#   empty   no history at all: what the window costs by itself;
#   rows    ROWS valid rows (about 38 bytes each);
#   sparse  a sparse file of SPARSE_GIB GiB: nothing but NUL bytes, no row in it;
#   wide    two rows ten thousand years apart (the results chart's bars span the dates);
# and the rows' own size in memory (40 bytes a row), which the peak above "empty" is to
# stay within a few times of, whatever the file holds.
# Usage: bench/history_memory.sh [ROWS=1000000] [SPARSE_GIB=4]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bench=$(realpath "${KN_HISTORY_OPEN:-$here/../build/release/bench/kn_history_open}")
[ -x "$bench" ] || { echo "history_memory: $bench missing (cmake --build --preset release)" >&2; exit 1; }
rows=${1:-1000000}
sparse_gib=${2:-4}
work=$(mktemp -d)
# shellcheck source=bench/xvfb.sh
. "$here/xvfb.sh"
trap 'stop_xvfb; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
start_xvfb "$work"

awk -v rows="$rows" 'BEGIN {
  printf "date,time,level,result,score,duration\r\n"
  split("win loss draw", result, " ")
  for (i = 0; i < rows; i++)
    printf "2026-%02d-%02d,%02d:%02d:%02d,%d,%s,%d,0:%02d:%02d\r\n", i % 12 + 1, i % 28 + 1,
      i % 24, i % 60, (i * 7) % 60, i % 4 + 1, result[i % 3 + 1], i % 97, i % 3, (i * 13) % 60
}' >"$work/rows.csv"
truncate -s "${sparse_gib}G" "$work/sparse.csv"
printf 'date,time,level,result,score,duration\r\n%s\r\n%s\r\n' \
  0000-01-01,12:00:00,1,win,5,0:00:10 9999-12-31,12:00:00,2,loss,3,0:00:20 >"$work/wide.csv"

# measure FILE: sets peak to the run's peak memory in MB, and prints what was read and how fast.
measure() {
  local out
  out=$(HISTORY=$1 RUNS=1 "$bench")
  echo "$out" | sed -n '1p;/^read /p'
  peak=$(echo "$out" | sed -n 's/^peak memory .* \([0-9]*\) MB$/\1/p')
}
measure "$work/none.csv"
empty=$peak
echo "empty: peak $empty MB"
for kind in rows sparse wide; do
  measure "$work/$kind.csv"
  echo "$kind: peak $peak MB, $((peak - empty)) MB above empty"
done
echo "the rows' own size: $((rows * 40 / 1000000)) MB for $rows rows, 0 for the sparse file, 80 bytes for the wide one"
