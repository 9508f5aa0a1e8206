#!/usr/bin/env bash
# Faults of the system under the store, met as a player meets them (the runner on a real folder):
#  - a full file system (a small tmpfs) and one remounted read-only: every save fails, `state`
#    says why and the SaveNotice shows, and the first save that gets through once there is room
#    again hides it and is on disk after a kill;
#  - as a user who is not root (the tests run as root, whom permissions do not bind, so this part
#    drops privileges with setpriv): a store the user may not read is left exactly as it is, the
#    game starts with the notice naming why, and the store comes back once it can be read; a data
#    folder the user may not enter warns with the system's reason and still plays; a folder the
#    user may not write into shows the notice; a levels file, sdk.json and the remote values the
#    user may not read start a playable game on the shipped levels and default settings, the main
#    menu's notice naming each file and why, and are left exactly as they are (same bytes, mode
#    and time, nothing moved aside in their names) until they can be read, when the next start
#    uses them and says nothing.
# Each part says when this machine cannot run it (no tmpfs mount, no setpriv); with neither it is
# skipped (status 77).
#   tests/app/save-faults-test.sh path/to/pillar
set -euo pipefail
pillar=$(realpath "$1")
work=$(mktemp -d)
chmod 755 "$work"
cleanup() {
    [[ -n ${runner:-} ]] && kill -9 "$runner" 2>/dev/null
    mountpoint -q "$work/fs/data" 2>/dev/null && umount "$work/fs/data"
    mountpoint -q "$work/fs" 2>/dev/null && umount "$work/fs"
    chmod -R u+rwx "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "save-faults-test: $*" >&2; exit 1; }
ran=0

# --- A runner fed line by line, for faults made while it runs.
start() {
    rm -f "$work/in" "$work/out"
    mkfifo "$work/in"
    "$pillar" --headless --data-dir "$1" <"$work/in" >"$work/out" 2>"$work/err" &
    runner=$!
    exec 3>"$work/in"
    echo 0 >"$work/sent"
}
# Sends one command and prints its answer. (The notice follows the store at the next frame.) The
# count of commands sent lives in a file: most calls run in a subshell, $(ask ...).
ask() {
    echo "$1" >&3
    local sent=$(($(cat "$work/sent") + 1))
    echo "$sent" >"$work/sent"
    while (($(wc -l <"$work/out") < sent)); do
        kill -0 "$runner" 2>/dev/null || fail "the game ended: $(tail -n 3 "$work/err")"
        sleep 0.02
    done
    tail -n 1 "$work/out"
}
stop() {
    ask quit >/dev/null
    exec 3>&-
    wait "$runner" || true
    runner=
}
expect() { jq -e "$2" <<<"$3" >/dev/null || fail "$1: $3"; }
notice='(.screens | index("SaveNotice") != null)'

mkdir -p "$work/fs"
if mount -t tmpfs -o size=256k tmpfs "$work/fs" 2>/dev/null; then
    data=$work/fs/data
    mkdir "$data"
    start "$data"
    ask "wait 3" >/dev/null
    expect "saves reach a roomy disk" '.saving == {"ok": true, "reason": null} and (('"$notice"') | not)' "$(ask state)"
    dd if=/dev/zero of="$work/fs/filler" bs=4k 2>/dev/null || true
    expect "a save on a full disk answers that it failed" '.ok == false' "$(ask "setint Coins 300")"
    ask "wait 1" >/dev/null
    state=$(ask state)
    expect "a full disk is told" '.saving == {"ok": false, "reason": "No space left on device"} and '"$notice" "$state"
    rm "$work/fs/filler"
    ask "setint Coins 400" >/dev/null
    ask "frames 1" >/dev/null
    expect "room again hides the notice" '.saving.ok and (('"$notice"') | not)' "$(ask state)"
    # Read-only from now on (a read-only mount of the folder over itself: the game's open event
    # log keeps the file system itself from being remounted read-only).
    mount --bind "$data" "$data"
    mount -o remount,bind,ro "$data"
    ask "setint Coins 500" >/dev/null
    ask "frames 1" >/dev/null
    expect "a read-only file system is told" '.saving == {"ok": false, "reason": "Read-only file system"} and '"$notice" "$(ask state)"
    umount "$data"
    ask "setint Coins 600" >/dev/null
    ask "frames 1" >/dev/null
    expect "writable again" '.saving.ok' "$(ask state)"
    ask "restart kill" >/dev/null
    expect "the save that got through is on disk" '.value == 600' "$(ask "get Coins")"
    stop
    umount "$work/fs"
    ran=$((ran + 1))
    echo "save-faults-test: a full and a read-only file system are told and cleared"
else
    echo "save-faults-test: skipped the full file system: this machine does not let a tmpfs be mounted"
fi

nobody=65534
if command -v setpriv >/dev/null && setpriv --reuid=$nobody --regid=$nobody --clear-groups true 2>/dev/null; then
    as_user() { setpriv --reuid=$nobody --regid=$nobody --clear-groups "$@"; }
    play() {
        printf '%s\n' "${@:2}" >"$work/script.txt"
        as_user "$pillar" --headless --data-dir "$1" "$work/script.txt" 2>"$work/err"
    }

    # A store the user may not read.
    data=$work/locked
    mkdir "$data"
    printf '%s\n' "setint Coins 5000" | "$pillar" --headless --data-dir "$data" >/dev/null 2>&1
    chown -R $nobody:$nobody "$data"
    chmod 000 "$data/prefs.json"
    before=$(sha256sum <"$data/prefs.json")
    answers=$(play "$data" "wait 3" "state" "press Play" "wait 3" "setint Coins 1" "state" "restart" "state") || true
    first=$(sed -n 2p <<<"$answers")
    expect "an unreadable store is told at the start" \
        '.saving == {"ok": false, "reason": "prefs.json: Permission denied"} and '"$notice" "$first"
    expect "the game plays without it" '.state == "OnPlay"' "$(sed -n 6p <<<"$answers")"
    [[ $(sha256sum <"$data/prefs.json") == "$before" ]] || fail "the unreadable store was written over"
    ! compgen -G "$data/prefs.json.unreadable-*" >/dev/null || fail "the unreadable store was moved aside"
    chmod 600 "$data/prefs.json"
    expect "the store comes back once it can be read" '.value == 5000' "$(play "$data" "get Coins")"

    # A data folder the user may not enter: the warning gives the system's reason.
    data=$work/closed
    mkdir "$data"
    chmod 000 "$data"
    state=$(play "$data" "wait 3" "press Play" "wait 3" "state" | tail -n 1) || true
    expect "a closed data folder still plays" '.state == "OnPlay" and .saving.ok == false and '"$notice" "$state"
    grep -q "Permission denied" "$work/err" || fail "no system reason for the closed folder: $(cat "$work/err")"
    ! grep -q "no free name" "$work/err" || fail "the closed folder's warning hides the reason: $(cat "$work/err")"

    # A folder the user may read but not write into.
    data=$work/readonly
    mkdir "$data"
    chmod 555 "$data"
    state=$(play "$data" "wait 3" "frames 1" "state" | tail -n 1) || true
    expect "a read-only folder is told" '.saving == {"ok": false, "reason": "Permission denied"} and '"$notice" "$state"
    # A levels file and settings the user may not read.
    data=$work/settings
    mkdir "$data"
    levels=$work/levels.txt
    printf '1|2|1|33\n1|3|1|333\n' >"$levels"
    printf '{"ads": {"fill": 0}}' >"$data/sdk.json"
    printf '{"ADS_INTERVAL": 45}' >"$data/remote.json"
    chown -R $nobody:$nobody "$data" "$levels"
    unreadable=("$levels" "$data/sdk.json" "$data/remote.json")
    chmod 000 "${unreadable[@]}"
    files() { stat -c "%n %a %s %Y" "${unreadable[@]}" && sha256sum "${unreadable[@]}"; }
    before=$(files)
    printf '%s\n' "wait 3" "state" "press Play" "wait 3" "state" "restart" >"$work/script.txt"
    answers=$(as_user "$pillar" --headless --data-dir "$data" --levels "$levels" "$work/script.txt" 2>"$work/err") || true
    expect "unreadable levels and settings are told on the menu" '(.screens | index("MainMenu") != null) and
        ([.notice | contains("levels.txt: Permission denied", "sdk.json: Permission denied",
                             "remote.json: Permission denied")] == [true, true, true])' "$(sed -n 2p <<<"$answers")"
    expect "the game plays without them" '.state == "OnPlay"' "$(sed -n 5p <<<"$answers")"
    [[ $(files) == "$before" ]] || fail "an unreadable levels or settings file was changed: $(files)"
    ! compgen -G "$work/levels.txt?*" >/dev/null && ! compgen -G "$data/sdk.json?*" >/dev/null &&
        ! compgen -G "$data/remote.json?*" >/dev/null || fail "an unreadable file was moved aside: $(ls "$work" "$data")"
    chmod 644 "${unreadable[@]}"
    printf '%s\n' "wait 3" "state" "press Play" "play 2" "state" >"$work/script.txt"
    answers=$(as_user "$pillar" --headless --data-dir "$data" --levels "$levels" "$work/script.txt" 2>"$work/err") || true
    expect "once readable, the settings are used and nothing is told" \
        '.notice == null and (.ads | index("AdBanner") == null)' "$(sed -n 2p <<<"$answers")"
    expect "once readable, the levels file is played" '.cells == "333"' "$(sed -n 5p <<<"$answers")"
    ! grep -qi "cannot read" "$work/err" || fail "a file still not read once readable: $(cat "$work/err")"
    ran=$((ran + 1))
    echo "save-faults-test: as user $nobody: an unreadable store is kept and comes back, closed and read-only folders are told"
    echo "save-faults-test: as user $nobody: unreadable levels and settings are told, kept as they are and used once readable"
else
    echo "save-faults-test: skipped the tests as a user who is not root: setpriv cannot drop privileges here"
fi
((ran > 0)) || exit 77
