#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game and its media module in the package have every protection hardening-check knows
# of. Where its verdict cannot be "yes" for a reason that lies outside these files, only that
# verdict passes:
# - a shared library is no executable, so it is not PIE ("ignored");
# - "unknown" for fortify and stack clash when nothing needs them: no fortifiable C library
#   call, no stack frame large enough for probes;
# - control flow integrity is a note the linker keeps only when every object linked carries it.
#   Where the C library's own start files lack it (Debian 12's are not built for it), no
#   program linked there can carry it; then the files' own code must show the protection:
#   there are landing instructions (endbr64) for at least half as many places as the unwinding
#   tables list functions. (Without it there are one or two, from the compiler's start files.)
# Usage: check_package_hardening.sh DEB
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
dpkg-deb -x "$1" "$work"
binaries=("$work"/usr/games/* "$work"/usr/lib/*/*.so)
[ ${#binaries[@]} -eq 2 ] && [ -f "${binaries[0]}" ] && [ -f "${binaries[1]}" ] ||
  fail "not the game and its module: ${binaries[*]}"

start_files_have_cet() {
  [ "$(readelf -n "$(gcc -print-file-name=Scrt1.o)" | grep -c 'x86 feature: IBT, SHSTK')" -gt 0 ]
}
for binary in "${binaries[@]}"; do
  report=$(hardening-check "$binary" 2>&1) || true
  echo "$report"
  while IFS= read -r line; do
    case $line in
    *": yes" | *": yes "*) ;;
    " Position Independent Executable: no, regular shared library (ignored)") ;;
    " Fortify Source functions: unknown, no protectable libc functions used") ;;
    " Stack clash protection: unknown, no -fstack-clash-protection instructions found") ;;
    " Control flow integrity: no, not found!")
      if start_files_have_cet; then
        fail "$binary: no control flow protection"
      else
        functions=$(readelf --debug-dump=frames "$binary" | grep -c ' FDE ')
        landings=$(objdump -d "$binary" | grep -c endbr64)
        if [ $((landings * 2)) -lt "$functions" ]; then
          fail "$binary: no control flow protection: $landings endbr64 for $functions functions"
        else
          echo "  (no CET note in the C library's start files here; $landings endbr64 for $functions functions)"
        fi
      fi
      ;;
    *) fail "$binary:$line" ;;
    esac
  done < <(grep '^ ' <<<"$report")
done
exit $failed
