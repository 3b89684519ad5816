#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# wine_run.sh [--display] EXE [ARGS...]: runs a Windows exe under Wine in a Wine prefix of its
# own, made for this run and removed after it (wine_prefix.sh), and exits with the exe's
# status. --display gives the exe an X server of its own (Xvfb) for its windows, its screen
# KN_XVFB_SCREEN (1024x768x24 unless set); without it Wine sees no display.
set -euo pipefail

case "${1:-}" in
  --display)
    shift
    exec xvfb-run -a -s "-screen 0 ${KN_XVFB_SCREEN:-1024x768x24} -nolisten tcp" "$0" \
      --on-this-display "$@"
    ;;
  --on-this-display) shift ;;  # back from xvfb-run, with its DISPLAY
  *) unset DISPLAY WAYLAND_DISPLAY ;;
esac
[ $# -ge 1 ] || { echo "usage: $0 [--display] EXE [ARGS...]" >&2; exit 2; }

# shellcheck source=tests/windows/wine_prefix.sh
. "$(dirname "$0")/wine_prefix.sh"
trap end_wine_prefix EXIT
make_wine_prefix
status=0
"$WINE" "$@" || status=$?
exit $status
