#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test binary as the unprivileged user nobody when started as root; exits 77
# (skipped) otherwise, where its tests have run directly already. The binary runs from a
# copy in a folder of its own, so that nobody can reach it wherever the build lives.
set -eu
[ "$(id -u)" -eq 0 ] || exit 77
binary=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$binary" "$folder/"
chmod 755 "$folder"
cd "$folder"
setpriv --reuid=65534 --regid=65534 --clear-groups "./$(basename "$binary")" "$@"
