#!/usr/bin/env bash
# Plays the game headless and kills it with kill -9 at a random moment, ROUNDS times (20 unless
# told), each round going on from what the last one left on disk. After every kill the game is
# started again and must play: the store reads (nothing kept aside), a level is playable, and no
# coin or level earned is lost (coins = 200 per level passed + 10 per rank-up + 25 per gold box,
# and never fewer levels passed than the round before).
#
#   scripts/kill-test.sh [ROUNDS]      PILLAR=path/to/pillar to test another build
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
rounds=${1:-20}
pillar=${PILLAR:-build/default/app/pillar}
[[ -x $pillar ]] || { echo "kill-test: no game at $pillar (build it first)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
keep() { trap - EXIT; echo "kill-test: the data directory is kept in $work" >&2; }
data=$work/data
mkdir -p "$data"

# Two kinds of level: two free boxes, and a box blocked by the one beside it.
for ((i = 0; i < 150; i++)); do echo "1|2|1|33"; echo "1|2|1|64"; done >"$work/levels.txt"
echo '{"ads": {"latency": 0.1, "initSeconds": 0.1}, "analytics": {"latency": 0}, "remote": {"latency": 0}}' >"$data/sdk.json"
echo '{"ADS_INTERVAL": 3600}' >"$data/remote.json"
# Real play: each block takes whichever level is on, taps its boxes and moves on from the win.
{
    echo "wait 1"
    for ((i = 0; i < 60; i++)); do
        printf '%s\n' "press Play" "wait 2.5" "tapcell 0 0 0" "wait 0.5" "tapcell 1 0 0" "wait 0.7" \
            "tapcell 0 0 0" "wait 1.2" "press RankUpClose" "press GoldBoxClose" "wait 0.5" "tapcell 0 0 0" \
            "wait 0.7" "tapcell 1 0 0" "wait 1.2" "press WinNext" "wait 0.5" "press RatingClose" "wait 0.2"
    done
} >"$work/play.txt"
printf '%s\n' "wait 1" "press Play" "wait 3" "state" >"$work/check.txt"

run() { "$pillar" --headless --data-dir "$data" --levels "$work/levels.txt" "$@"; }

# How long a whole play script takes here, to aim the kills inside it.
start=$(date +%s%N)
run "$work/play.txt" >/dev/null 2>&1 || true
span=$((($(date +%s%N) - start) / 1000)) # microseconds
rm -rf "${data:?}"/prefs.json*

passed=0
killed=0
for ((round = 1; round <= rounds; round++)); do
    # The game itself in the background (not a subshell around it), so the kill reaches it.
    "$pillar" --headless --data-dir "$data" --levels "$work/levels.txt" "$work/play.txt" >/dev/null 2>&1 &
    pid=$!
    delay=$(((RANDOM * 32768 + RANDOM) % (span + 1)))
    sleep "$(printf '0.%06d' "$delay")" 2>/dev/null || sleep "$((delay / 1000000))"
    if kill -9 "$pid" 2>/dev/null; then killed=$((killed + 1)); fi
    wait "$pid" 2>/dev/null || true

    fail() {
        echo "kill-test: round $round (killed after ${delay} us): $*" >&2
        keep
        exit 1
    }
    if [[ -e $data/prefs.json ]]; then
        jq -e 'type == "object"' "$data/prefs.json" >/dev/null 2>&1 || fail "the store does not read as a JSON object"
    fi
    if compgen -G "$data/prefs.json.unreadable-*" >/dev/null || compgen -G "$data/prefs.json.partly-read-*" >/dev/null; then
        fail "a store file was kept aside"
    fi
    state=$(run "$work/check.txt" 2>"$work/check.err" | tail -n 1) || fail "the relaunch failed: $(tail -n 3 "$work/check.err")"
    jq -e '.state == "OnPlay" and .remain > 0 and .moves > 0' <<<"$state" >/dev/null || fail "not playable: $state"
    passedNow=$(jq '.profile | (.LevelEasy - 1) + (.LevelMedium - 11) + (.LevelHard - 31)' <<<"$state")
    # 200 a level passed, 10 a rank-up, and 25 for each gold box (at most one a rank).
    jq -e '.profile | (.Coins - 200 * ((.LevelEasy - 1) + (.LevelMedium - 11) + (.LevelHard - 31)) - 10 * (.currentRank - 1)) as $gold
           | $gold >= 0 and $gold % 25 == 0 and $gold <= 25 * .currentRank' \
        <<<"$state" >/dev/null || fail "coins and levels passed disagree: $(jq -c .profile <<<"$state")"
    ((passedNow >= passed)) || fail "levels passed went back from $passed to $passedNow"
    passed=$passedNow
done
echo "kill-test: $rounds rounds, $killed kills during play, $passed levels passed in all, nothing lost"
