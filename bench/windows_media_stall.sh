#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How long the Win32 skin's window thread stalls while its media open and play, under Wine on
# a private Xvfb, with ALSA's null device as the sound card (as in the Windows media tests).
# Usage: bench/windows_media_stall.sh [EXE] [DATA_FOLDER]  (defaults: the Windows build's
# bench exe and its media pack)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=${1:-$here/../build/windows/bench/kn_windows_media_stall.exe}
[ -e "$exe" ] || { echo "stall: $exe missing (make windows)" >&2; exit 1; }
ALSA_CONFIG_PATH=$here/../tests/win32/null-sound.conf \
  exec "$here/../tests/windows/wine_run.sh" --display "$exe" ${2:+"Z:$(realpath "$2")"}
