#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program answers --help and --version, and refuses a wrong argument, with no display at
# all: Qt, which would need one, is not started for them. Each manual page lists every option
# the help does.
# Usage: check_command_line.sh PROGRAM MANUAL_PAGE...
set -euo pipefail
program=$1
shift
export LC_ALL=C.UTF-8
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Run from an empty folder with an empty home, so that a game started by mistake would leave
# its folder behind.
mkdir "$work/home"
run() { (cd "$work/home" && env -i PATH="$PATH" HOME="$work/home" "$program" "$@"); }

for option in --help --version; do
  status=0
  run "$option" >"$work/out" 2>"$work/err" || status=$?
  [ $status -eq 0 ] || fail "$option ended with $status: $(cat "$work/err")"
  [ -s "$work/out" ] || fail "$option printed nothing"
  [ ! -s "$work/err" ] || fail "$option wrote to stderr: $(cat "$work/err")"
done

status=0
run --no-such-option >"$work/out" 2>"$work/err" || status=$?
[ $status -eq 2 ] || fail "a wrong option ended with $status: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "a wrong option printed to stdout"
[ "$(wc -l <"$work/err")" -eq 2 ] && grep -q -- "--help" "$work/err" ||
  fail "a wrong option gave no line and hint: $(cat "$work/err")"
[ -z "$(ls -A "$work/home")" ] || fail "the program made files: $(ls -A "$work/home")"

options=$(sed -nE 's/^  (--[a-z-]+).*/\1/p' < <(run --help))
[ -n "$options" ] || fail "the help lists no options"
for manual in "$@"; do
  page=$(groff -k -man -Tutf8 -P-cbu "$manual" 2>/dev/null)
  for option in $options; do
    grep -q -- "^ *$option" <<<"$page" || fail "the manual page $manual does not list $option"
  done
done
exit $failed
