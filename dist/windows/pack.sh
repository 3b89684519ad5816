#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the built game for Windows players: BUILD_DIR/krestiki-noliki-VERSION-setup.exe (NSIS,
# installer.nsi) and BUILD_DIR/krestiki-noliki-VERSION-windows.zip. Both hold the game's
# folder as the build leaves it (the exe with AutoSave.ini and "Data base" beside it), the
# licence and "Прочти меня.txt" with Windows' line ends; the zip also Save\ with the
# statistics template, so that an unpacked zip is a game folder. Every time in them is
# SOURCE_DATE_EPOCH, every order fixed: two builds of one commit give the same bytes.
# ICON is the installer's icon, WELCOME and HEADER its pictures (BMP) for the first and last
# pages and for the pages' headings.
# Usage: [MAKENSIS=makensis] [PYTHON3=python3] \
#   pack.sh SOURCE_DIR BUILD_DIR VERSION ICON WELCOME HEADER
set -euo pipefail
source=$1 build=$2 version=$3 icon=$4 welcome=$5 header=$6
epoch=$("$source/dist/source-date-epoch.sh")
# The order of sort does not follow the player's language, and makensis reads Cyrillic names
# only in a UTF-8 locale.
export LC_ALL=C.UTF-8

stage=$build/release
game=$stage/game
rm -rf "$stage"
mkdir -p "$game/Save"
cp "$build/krestiki-noliki.exe" "$build/AutoSave.ini" "$game/"
cp -r "$build/Data base" "$game/"
# The texts as Notepad reads them best: CR LF after every line, and "Прочти меня.txt" in UTF-8
# with its mark.
windows_text() { sed 's/$/\r/' "$1"; }
windows_text "$source/LICENSE" >"$game/LICENSE.txt"
readme="Прочти меня.txt"
{ printf '\xef\xbb\xbf'; windows_text "$source/dist/windows/$readme"; } >"$game/$readme"
cp "$game/AutoSave.ini" "$game/Save/AutoSave.ini"
# The installer's pictures travel in it as files too.
pictures=$stage/pictures
mkdir "$pictures"
cp "$welcome" "$pictures/welcome.bmp"
cp "$header" "$pictures/header.bmp"
# The installer keeps each file's time.
find "$game" "$pictures" -exec touch --no-dereference --date="@$epoch" {} +

# The installer's list of files, the Save folder left out: the same list installs them and
# removes them again, so the uninstaller removes exactly what was installed.
# In the installer's words: $INSTDIR and backslashes.
installed_path() { if [ "$1" = . ]; then echo '$INSTDIR'; else echo "\$INSTDIR\\${1//\//\\}"; fi; }
files=$stage/files.nsh
mapfile -t installed < <(cd "$game" && find . -type f ! -path './Save/*' -printf '%P\n' | sort)
{
  echo '!macro INSTALL_FILES'
  folder=
  for file in "${installed[@]}"; do
    if [ "$(dirname "$file")" != "$folder" ]; then
      folder=$(dirname "$file")
      echo "  SetOutPath \"$(installed_path "$folder")\""
    fi
    echo "  File \"$game/$file\""
  done
  echo '!macroend'
  echo '!macro UNINSTALL_FILES'
  for file in "${installed[@]}"; do echo "  Delete \"$(installed_path "$file")\""; done
  # The folders, the deepest first, each only when nothing else is left in it.
  (cd "$game" && find . -mindepth 1 -type d ! -path ./Save -printf '%P\n' | sort -r) |
    while read -r dir; do echo "  RMDir \"$(installed_path "$dir")\""; done
  echo '!macroend'
} >"$files"

version_quad=$(IFS=.; read -ra n <<<"$version"; echo "${n[0]}.${n[1]:-0}.${n[2]:-0}.${n[3]:-0}")
"${MAKENSIS:-makensis}" -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DVERSION_QUAD="$version_quad" \
  -DGAME="$game" -DFILES="$files" -DICON="$icon" -DWELCOME="$pictures/welcome.bmp" \
  -DHEADER="$pictures/header.bmp" \
  -DOUTFILE="$build/krestiki-noliki-$version-setup.exe" "$source/dist/windows/installer.nsi"

zip=$build/krestiki-noliki-$version-windows.zip
SOURCE_DATE_EPOCH=$epoch "${PYTHON3:-python3}" "$source/dist/windows/make-zip.py" "$zip" "$game"
