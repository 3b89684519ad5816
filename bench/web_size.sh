#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Krestiki-noliki developers
# SPDX-License-Identifier: GPL-3.0-or-later

# bench/web_size.sh [SITE]: what a browser fetches of the edition (build/web by default, made by
# `make web`): each file of the page (WebAssembly, JavaScript, HTML, CSS) raw and gzipped (-9, as
# a file host compresses them), their sum, and the media pack, icons and the rest apart.
set -euo pipefail
site=${1:-build/web}
[[ -d $site ]] || { echo "no site in $site: make web" >&2; exit 1; }
cd "$site"

printf '%-32s %10s %10s\n' file bytes gzipped
raw_sum=0 gzip_sum=0
while IFS= read -r -d '' file; do
  raw=$(wc -c <"$file")
  gzipped=$(gzip -9c "$file" | wc -c)
  raw_sum=$((raw_sum + raw)) gzip_sum=$((gzip_sum + gzipped))
  printf '%-32s %10d %10d\n' "${file#./}" "$raw" "$gzipped"
done < <(find . -maxdepth 1 -type f \( -name '*.wasm' -o -name '*.js' -o -name '*.html' \
                                       -o -name '*.css' \) -print0 | sort -z)
printf '%-32s %10d %10d\n' 'page in all' "$raw_sum" "$gzip_sum"
rest=$(find . -type f ! \( -path './*.wasm' -o -path './*.js' -o -path './*.html' -o -path './*.css' \) \
         -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
printf '%-32s %10d\n' 'media, icons, manifest' "$rest"
