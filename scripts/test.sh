#!/usr/bin/env bash
# Installs what is missing, checks that every include keeps its layer and every C++ file its
# format, builds every target and runs every test, in the optimised build and then under
# AddressSanitizer and UndefinedBehaviorSanitizer; then a short kill test, a short run of every fuzz target, and the
# web build played in a phone-shaped Chromium (the browser tests, tests/web/).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh
scripts/check-layers.sh
scripts/check-format.sh
for preset in default debug; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
# A short round of kill -9 at random moments of real play (scripts/kill-test.sh runs long ones).
scripts/kill-test.sh 10
# Every reader of outside input fuzzed for a short fixed time (scripts/fuzz.sh runs for hours).
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz
cmake --preset web >/dev/null
cmake --build --preset web
npm ci --no-audit --no-fund
npm test
