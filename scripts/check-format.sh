#!/usr/bin/env bash
# Checks that every C++ source of the tree is formatted as .clang-format says, and names each file
# that is not, with the command that formats it. Seconds long: clang-format over every file at once.
#
#   scripts/check-format.sh [--fix]    --fix: format the files in place instead
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if ! command -v clang-format >/dev/null 2>&1; then
  echo "check-format: clang-format is not installed (scripts/setup.sh installs it)" >&2
  exit 2
fi
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.hpp' '*.cc' '*.c' '*.inl')
if ((${#files[@]} == 0)); then
  echo "check-format: no sources found" >&2
  exit 2
fi
if [[ "${1:-}" == --fix ]]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" clang-format -i --style=file
  echo "check-format: formatted ${#files[@]} files"
  exit 0
fi
# Each file on its own, so one file's complaint never runs into another's; a file clang-format
# cannot read or parse counts as unformatted too, with its own message below.
bad=$(printf '%s\0' "${files[@]}" | xargs -0 -n 25 -P "$(nproc)" sh -c '
  for f; do clang-format --dry-run -Werror --style=file "$f" >/dev/null 2>&1 || echo "$f"; done' sh |
  LC_ALL=C sort)
if [[ -n "$bad" ]]; then
  while read -r file; do
    echo "check-format: $file is not formatted (clang-format -i $file)"
  done <<<"$bad"
  echo "check-format: $(wc -l <<<"$bad") of ${#files[@]} files need clang-format; scripts/check-format.sh --fix formats them" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
