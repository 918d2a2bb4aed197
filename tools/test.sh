#!/usr/bin/env bash
# Installs what is missing, builds everything in release mode with tests and benchmarks, and runs
# every test; then the web build and its test in headless Chromium (tools/web_test.sh), the same
# suite and a bot run of levels 1 to 9 under the address and undefined-behaviour sanitizers, each
# fuzz target for 60 s and a short crash test.
# Usage: tools/test.sh [extra ctest arguments]   (VANTLE_QUICK=1 stops after the release tests;
# VANTLE_JOBS=N sets the build and test jobs, the number of cores by default)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${VANTLE_JOBS:-$(nproc)}
./tools/setup.sh
./tools/format.sh --check
cmake --preset release -DVANTLE_WERROR=ON >/dev/null
cmake --build --preset release -j "$jobs"
./tools/check_layers.sh build/release
./tools/check_reset_joins.sh
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
ctest --preset release -j "$jobs" "$@"
if [ "${VANTLE_QUICK:-0}" = 1 ]; then exit 0; fi

# The web build: emscripten, Chromium and the libraries built from Debian's sources (cached outside
# the tree after the first run), then the game in a phone-sized page: a bot run, a reload, a touch
# on Play at pixel ratio 3 and the picture of level 1 (it prints "first frame: X ms").
./tools/setup.sh --web
VANTLE_JOBS="$jobs" ./tools/web_test.sh

# The sanitizers: every leak is an error but the GL driver's own (tools/lsan.supp).
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp"
cmake --preset asan -DVANTLE_WERROR=ON >/dev/null
cmake --build --preset asan -j "$jobs"
# LeakSanitizer's own thread-stopping tracer now and then crashes at a test's exit ("Tracer caught
# signal 11", a fault of the runtime seen on other projects' CI as well, not a leak). When that
# crash is the only thing wrong with every failed test, those tests run once more; a real leak, a
# failed expectation or a second tracer crash still fails the run.
log=$(mktemp "${TMPDIR:-/tmp}/vantle-asan-ctest-XXXXXX")
if ! ctest --preset asan -j "$jobs" "$@" 2>&1 | tee "$log"; then
  failed=$(sed -n '/^The following tests FAILED:/,$p' "$log" | grep -cE '^[[:space:]]+[0-9]+ - ' || true)
  crashed=$(grep -c 'LeakSanitizer has encountered a fatal error' "$log" || true)
  leaks=$(grep -c 'ERROR: LeakSanitizer: detected memory leaks' "$log" || true)
  rm -f "$log"
  if [ "$failed" -eq 0 ] || [ "$crashed" -ne "$failed" ] || [ "$leaks" -ne 0 ]; then exit 8; fi
  echo "Running the $failed test(s) that only hit the leak checker's tracer crash once more"
  ctest --preset asan --rerun-failed -j "$jobs"
fi
rm -f "$log"
bot=$(mktemp -d "${TMPDIR:-/tmp}/vantle-asan-bot-XXXXXX")
build/asan/app/vantle --headless --bot --levels 9 --seed 1 --data-dir "$bot" --trace "$bot/trace.jsonl" >/dev/null
rm -rf "$bot"
./tools/fuzz.sh 60 -j "$jobs"
./tools/crash_test.sh 20 -j 2
