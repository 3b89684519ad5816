#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# readme_imports_test.sh README EXE OBJDUMP: the DLLs the README says the exe imports at start
# ("imports only A, B and C") are those of its import table, and the DLLs it says the exe
# loads when first called ("loads D and E when it first calls them") are the others the exe
# names, those of its delayed imports.
set -euo pipefail
readme=$1 exe=$2 objdump=$3

# "a, b and c" one name a line, sorted.
names() { sed -e 's/ and /, /g' -e 's/, /\n/g' | tr -d '` ' | sort; }
sentence=$(tr '\n' ' ' <"$readme" | tr -s ' ')
said_imported=$(sed -n 's/.*imports only \([a-z0-9, ]*\) and loads .*/\1/p' <<<"$sentence" | names)
said_delayed=$(sed -n 's/.* and loads \([a-z0-9, ]*\) when it first calls them.*/\1/p' \
  <<<"$sentence" | names)
if [ -z "$said_imported" ] || [ -z "$said_delayed" ]; then
  echo "$readme: no sentence \"imports only ... and loads ... when it first calls them\""
  exit 1
fi

imported=$("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: \(.*\)\.dll$/\1/ip' |
  tr '[:upper:]' '[:lower:]' | sort -u)
named=$(grep -aoi '[a-z0-9_]*\.dll' "$exe" | sed 's/\.dll$//i' | tr '[:upper:]' '[:lower:]' |
  sort -u)
delayed=$(comm -23 <(echo "$named") <(echo "$imported"))

status=0
compare() {
  if [ "$2" = "$3" ]; then
    echo "$1: ${3//$'\n'/ }"
  else
    echo "$1: the README says ${2//$'\n'/ }; the exe has ${3//$'\n'/ }"
    status=1
  fi
}
compare "imported at start" "$said_imported" "$imported"
compare "loaded when first called" "$said_delayed" "$delayed"
exit $status
