#!/usr/bin/env bash
# Runs every test program of a build twice in a shuffled order (--gtest_repeat=2 --gtest_shuffle),
# to find tests that depend on the order they run in or on state another test left behind.
# Usage: tools/shuffle_tests.sh [build folder, build/release by default] [seed, 1 by default]
# (VANTLE_JOBS=N runs N programs at once, 4 by default). Prints each failing program with the end of
# its output and exits 1 when one fails.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seed=${2:-1}
jobs=${VANTLE_JOBS:-4}
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
logs=$(mktemp -d "${TMPDIR:-/tmp}/vantle-shuffle-XXXXXX")
trap 'rm -rf "$logs"' EXIT

run_one() {
    local program=$1 seed=$2 logs=$3
    local log
    log="$logs/$(basename "$program").log"
    # Each program runs in its own folder, as ctest runs it (the content link is there).
    if (cd "$(dirname "$program")" && "./$(basename "$program")" --gtest_repeat=2 --gtest_shuffle \
        --gtest_random_seed="$seed" --gtest_brief=1) >"$log" 2>&1; then
        echo "ok     $(basename "$program")"
    else
        echo "FAILED $(basename "$program")"
        touch "$log.failed"
    fi
}
export -f run_one

find "$build/tests" -type f -executable -name '*_test' | sort |
    xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seed" "$logs"

status=0
for failed in "$logs"/*.failed; do
    [ -e "$failed" ] || continue
    status=1
    log=${failed%.failed}
    echo "---- $(basename "$log" .log)"
    grep -E '^\[  FAILED  \]|Failure|error|Repeating all tests|Randomizing tests' "$log" | head -40
done
exit $status
