#!/usr/bin/env bash
# Prints the size of every file of the web build, raw and gzipped, the totals, and the time from
# navigation to the first drawn frame in the headless browser. Builds the web preset first.
#   scripts/web-size.sh [RUNS]     (the start time is the median of RUNS browser starts, 3 unless told)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
cmake --preset web >/dev/null
cmake --build --preset web >/dev/null
site=build/web/site
budget=$((1024 * 1024))
total=0
total_gz=0
printf '%-32s %10s %10s\n' file bytes gzipped
while IFS= read -r file; do
  bytes=$(stat -c %s "$site/$file")
  gz=$(gzip -9 -c "$site/$file" | wc -c)
  total=$((total + bytes))
  total_gz=$((total_gz + gz))
  printf '%-32s %10d %10d\n' "$file" "$bytes" "$gz"
done < <(cd "$site" && find . -type f -printf '%P\n' | sort)
printf '%-32s %10d %10d\n' total "$total" "$total_gz"
printf 'budget: %d bytes gzipped; used %d%%\n' "$budget" $((total_gz * 100 / budget))
[[ -d node_modules/playwright-core ]] || npm ci --no-audit --no-fund >/dev/null
node tests/web/measure.mjs "${1:-3}"
