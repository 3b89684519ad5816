#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The releases NEWS lists, newest first: one line "VERSION DATE" each.
# Usage: releases.sh NEWS
set -euo pipefail
sed -nE 's/^([0-9]+(\.[0-9]+)*) \(([0-9]{4}-[0-9]{2}-[0-9]{2})\)$/\1 \3/p' "$1"
