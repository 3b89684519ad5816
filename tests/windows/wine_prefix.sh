# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash
# Sourced by whatever runs Windows exes under Wine (wine_run.sh, bench/win32/exe.sh).
# make_wine_prefix makes a Wine prefix of its own, exports WINEPREFIX and sets WINE and
# WINESERVER; end_wine_prefix ends that prefix's server, and with it whatever still runs in it,
# and removes the prefix.
#
# Wine asks for nothing: no Mono, no Gecko (WINEDLLOVERRIDES). A 64-bit-only Wine prints
# "failed to open C:\windows\syswow64\rundll32.exe" while it sets up the prefix: it has no
# 32-bit side to set up, and nothing here needs one.

make_wine_prefix() {
  # Debian's wine64 package puts the loader beside the server, off the PATH.
  WINE=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
  WINESERVER=$(command -v wineserver || echo /usr/lib/wine/wineserver)
  [ -x "$WINE" ] || { echo "no Wine (Debian package wine64)" >&2; return 2; }
  WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/kn-wine.XXXXXX")
  export WINEPREFIX WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=${WINEDEBUG:--all}
  local log=$WINEPREFIX.log
  "$WINE" wineboot -i >"$log" 2>&1 || { cat "$log" >&2; return 1; }
  # Wine's own faces of the Windows fonts (Tahoma for the menus and dialogs, Marlett for the
  # title bar's buttons), which this Wine does not find by itself: without them it measures a
  # caption in one font and draws it in another, and cuts the last letters off.
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  # Xvfb runs no window manager: Wine would wait 2 s for one to take each closed window away.
  "$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$log" 2>&1 ||
    { cat "$log" >&2; return 1; }
  rm -f "$log"
}

end_wine_prefix() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  "$WINESERVER" -k 2>/dev/null || true
  rm -rf "$WINEPREFIX" "$WINEPREFIX.log"
  WINEPREFIX=
}
