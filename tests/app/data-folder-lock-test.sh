#!/usr/bin/env bash
# One game owns a data folder: while a runner plays on it (through restarts and a `restart kill`),
# a second runner, the window and the screenshot on the same folder refuse with their own exit
# status, name the process that holds it and write nothing; once the first is killed with
# kill -9 the folder is free again and its progress intact.
#   tests/app/data-folder-lock-test.sh path/to/pillar
set -euo pipefail
pillar=$1
work=$(mktemp -d)
trap 'kill -9 "${holder:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
data=$work/data
digest() { { cat "$data"/* 2>/dev/null || true; } | sha256sum; }
fail() { echo "data-folder-lock-test: $*" >&2; exit 1; }

mkfifo "$work/in"
"$pillar" --headless --data-dir "$data" <"$work/in" >"$work/out" 2>"$work/err" &
holder=$!
exec 3>"$work/in"
# Waits for the holder's N-th answer line.
answers() { while (($(wc -l <"$work/out") < $1)); do kill -0 "$holder" 2>/dev/null || fail "the first game ended: $(cat "$work/err")"; sleep 0.05; done; }
echo "setint Coins 700" >&3
answers 1
before=$(digest)

refused() {
    local what=$1
    shift
    local status=0
    "$@" >"$work/second.out" 2>"$work/second.err" </dev/null || status=$?
    ((status == 3)) || fail "$what: exit $status, expected 3: $(cat "$work/second.err")"
    grep -qF "Pillar is already running with this data folder (process $holder)" "$work/second.err" ||
        fail "$what: no word of the process that holds the folder: $(cat "$work/second.err")"
    [[ $(digest) == "$before" ]] || fail "$what wrote into the folder"
}
refused "a second runner" "$pillar" --headless --data-dir "$data" <(echo "setint Coins 1")
refused "the window" "$pillar" --frames 5 --data-dir "$data"
refused "the screenshot" "$pillar" --screenshot "$work/p.png" --data-dir "$data"
# Relaunches inside the first game keep the folder.
echo "restart" >&3
echo "restart kill" >&3
echo "get Coins" >&3
answers 4
grep -q '"value":700' <(tail -n 1 "$work/out") || fail "the holder lost its coins: $(tail -n 1 "$work/out")"
before=$(digest)
refused "a runner after the holder's restarts" "$pillar" --headless --data-dir "$data" <(echo "setint Coins 1")

# A killed game leaves no stale lock.
kill -9 "$holder"
wait "$holder" 2>/dev/null || true
exec 3>&-
value=$(printf '%s\n' "get Coins" | "$pillar" --headless --data-dir "$data" 2>"$work/third.err") ||
    fail "the folder stayed locked after a kill: $(cat "$work/third.err")"
[[ $value == *'"value":700'* ]] || fail "after the kill: $value"
echo "data-folder-lock-test: refused three times with the holder's id, free again after kill -9"
