#!/usr/bin/env bash
# Prints the size of the game's programs as they would ship: built in the optimised preset, debug
# information stripped. Usage: scripts/release-size.sh [BUILD_DIR] (build/default unless told).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${1:-build/default}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
for program in app/pillar app/pillar-window; do
  [ -f "$build/$program" ] || continue
  strip -o "$scratch/stripped" "$build/$program"
  printf '%-18s %9d bytes stripped (%d bytes with debug information)\n' "$(basename "$program")" \
    "$(stat -c %s "$scratch/stripped")" "$(stat -c %s "$build/$program")"
done
