#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# wine_run.sh [--display] EXE [ARGS...]: runs a Windows exe under Wine in a Wine prefix of its
# own, made for this run and removed after it, and exits with the exe's status. --display
# gives the exe an X server of its own (Xvfb) for its windows; without it Wine sees no display.
#
# Wine asks for nothing: no Mono, no Gecko (WINEDLLOVERRIDES). A 64-bit-only Wine prints
# "failed to open C:\windows\syswow64\rundll32.exe" while it sets up the prefix: it has no
# 32-bit side to set up, and the tests need none.
set -euo pipefail

case "${1:-}" in
  --display)
    shift
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$0" --on-this-display "$@"
    ;;
  --on-this-display) shift ;;  # back from xvfb-run, with its DISPLAY
  *) unset DISPLAY WAYLAND_DISPLAY ;;
esac
[ $# -ge 1 ] || { echo "usage: $0 [--display] EXE [ARGS...]" >&2; exit 2; }

# Debian's wine64 package puts the loader beside the server, off the PATH.
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
[ -x "$wine" ] || { echo "$0: no Wine (Debian package wine64)" >&2; exit 2; }

WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/kn-wine.XXXXXX")
export WINEPREFIX WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=${WINEDEBUG:--all}
log=$WINEPREFIX.log
finish() {
  # Ends the server of this prefix only, and with it whatever still runs in it.
  "$wineserver" -k 2>/dev/null || true
  rm -rf "$WINEPREFIX" "$log"
}
trap finish EXIT

"$wine" wineboot -i >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
# Xvfb runs no window manager: Wine would wait 2 s for one to take each closed window away.
"$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$log" 2>&1 ||
  { cat "$log" >&2; exit 1; }
status=0
"$wine" "$@" || status=$?
exit $status
