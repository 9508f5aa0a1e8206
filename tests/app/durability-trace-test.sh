#!/usr/bin/env bash
# A crash-safe write as the system sees it: the runner plays one tap under strace -f, and every
# write of the store in the trace must go, on the thread that makes it, in this order: the
# temporary file created and written, flushed (fsync), renamed over prefs.json, then the folder
# opened and flushed, before the next write begins. A missing or misplaced flush fails. Skipped
# (status 77) where strace cannot trace here.
#   tests/app/durability-trace-test.sh path/to/pillar
set -euo pipefail
pillar=$1
# A sanitizer build's leak check cannot run under a tracer.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v strace >/dev/null || { echo "durability-trace-test: skipped: no strace (scripts/packages.txt)"; exit 77; }
strace -f -qq -e trace=openat true 2>/dev/null >/dev/null || { echo "durability-trace-test: skipped: strace cannot trace here"; exit 77; }
data=$work/data
printf '%s\n' "wait 2" "press Play" "buildline 1|2|1|33" "wait 3" "tapcell 0 0 0" "wait 1" "state" >"$work/play.txt"
# One file a thread (-ff): each thread's calls in order, none cut in two by another's.
strace -ff -qq -e trace=openat,write,fsync,fdatasync,rename,renameat,renameat2 -o "$work/trace" \
    "$pillar" --headless --data-dir "$data" "$work/play.txt" >"$work/answers.txt" 2>"$work/err.txt" ||
    { echo "durability-trace-test: the run failed: $(tail -n 3 "$work/err.txt")" >&2; exit 1; }
grep -q '"remain":1' <(tail -n 1 "$work/answers.txt") || { echo "durability-trace-test: the tap did not free a box" >&2; exit 1; }

awk -v dir="$data" -v store="$data/prefs.json" '
function fail(message) { printf "durability-trace-test: %s\n  at line %d: %s\n", message, NR, $0 > "/dev/stderr"; bad = 1; exit 1 }
function fd_of(call,   s) { s = $0; sub(/^[a-z0-9]+\(/, "", s); sub(/[ ,)<].*$/, "", s); return s }
function result(   s) { s = $0; if (s !~ /= -?[0-9]+/) return ""; sub(/.*= /, "", s); sub(/ .*/, "", s); return s }
{
    tid = FILENAME
    if ($1 ~ /^openat\(/ && index($0, "\"" store ".tmp-") > 0 && $0 ~ /O_CREAT/) {
        if (step[tid] == "renamed") fail("a new write began before the folder was flushed after the last rename")
        step[tid] = "created"; tmp[tid] = result(); written[tid] = 0
        name = $0; sub(/^[^"]*"/, "", name); sub(/".*$/, "", name); tmpname[tid] = name
        next
    }
    if ($1 ~ /^write\(/ && step[tid] == "created" && fd_of() == tmp[tid]) { written[tid] = 1; next }
    if ($1 ~ /^(fsync|fdatasync)\(/ && step[tid] == "created" && fd_of() == tmp[tid]) {
        if (!written[tid]) fail("the temporary file was flushed before anything was written to it")
        step[tid] = "flushed"; next
    }
    if ($1 ~ /^rename/ && index($0, "\"" store "\"") > 0) {
        if (step[tid] != "flushed") fail("the store was renamed into place before its temporary file was flushed")
        if (index($0, "\"" tmpname[tid] "\"") == 0) fail("another file than this write'"'"'s temporary file was renamed over the store")
        step[tid] = "renamed"; next
    }
    if ($1 ~ /^openat\(/ && step[tid] == "renamed" && index($0, "\"" dir "\"") > 0 && $0 ~ /O_DIRECTORY/) {
        folder[tid] = result(); step[tid] = "folder"; next
    }
    if ($1 ~ /^fsync\(/ && step[tid] == "folder" && fd_of() == folder[tid]) { step[tid] = ""; done++; next }
}
END {
    if (bad) exit 1
    for (t in step) if (step[t] != "") { print "durability-trace-test: a write ended at its " step[t] " step: the folder was never flushed" > "/dev/stderr"; exit 1 }
    if (done < 2) { print "durability-trace-test: only " done + 0 " complete writes in the trace" > "/dev/stderr"; exit 1 }
    print "durability-trace-test: " done " writes of the store, each written, flushed, renamed, then its folder flushed"
}' "$work"/trace.*
