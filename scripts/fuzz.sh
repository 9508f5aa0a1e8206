#!/usr/bin/env bash
# Fuzzes every reader of outside input for a long time (an hour each unless told), one target
# after another, growing each corpus in build/fuzz/corpus/<name> from fuzz/seeds/<name>. A crash
# stops the run and leaves the input that caused it (crash-..., leak-..., timeout-...) in
# build/fuzz/findings/<name>; add it to fuzz/seeds/<name> once the fault is mended.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]      e.g. scripts/fuzz.sh 600 json profile
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-3600}
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(level_text saved_level profile key_value_file sdk_settings remote_values json)
scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for name in "${targets[@]}"; do
    mkdir -p "build/fuzz/corpus/$name" "build/fuzz/findings/$name"
    echo "== fuzz_$name for $seconds s"
    build/fuzz/fuzz/fuzz_"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/findings/$name/" "build/fuzz/corpus/$name" "fuzz/seeds/$name" 2>&1 |
        grep -E '^(#[0-9]+ +DONE|Done|stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' || true
    if compgen -G "build/fuzz/findings/$name/*" >/dev/null; then
        echo "fuzz: fuzz_$name found a fault; the input is in build/fuzz/findings/$name" >&2
        exit 1
    fi
done
