#!/usr/bin/env bash
# Runs every fuzz target for SECONDS each, under the address and undefined-behaviour sanitizers:
# the save file reader, the content reader, the script parser and the command line. Seeds come from
# the real files: tests/fuzz/corpus, a save written by a short bot run, and the shipped content.
#
# Usage: tools/fuzz.sh SECONDS [-j JOBS]   (JOBS targets at once, default 2)
# Uses build/asan (cmake --preset asan; the targets are built here if missing). A crash or sanitizer
# report stops with the input kept as crash-<target> in the work folder it prints, and exit 1.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: tools/fuzz.sh SECONDS [-j JOBS]}
jobs=2
if [ "${2:-}" = "-j" ]; then jobs=${3:?-j needs a number}; fi
build=${VANTLE_FUZZ_BUILD:-build/asan}
targets=(save_file_fuzz content_fuzz script_fuzz command_line_fuzz)
if [ ! -d "$build" ]; then cmake --preset asan >/dev/null; fi
cmake --build "$build" -j2 --target "${targets[@]}" vantle >/dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/vantle-fuzz-XXXXXX")
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp}

# Seeds: committed ones, a save of a real run, and the shipped content (the first byte of a content
# seed picks the kind of file the target writes: 0 JSON, 1 animation clip, 2 controller).
mkdir -p "$work/seeds/save" "$work/seeds/content"
cp tests/fuzz/corpus/save_file/* "$work/seeds/save/"
SDL_AUDIODRIVER=dummy "$build/app/vantle" --headless --bot --levels 2 --seed 1 --data-dir "$work/run" \
  >/dev/null 2>&1 && cp "$work/run/save.db" "$work/seeds/save/bot-run.db"
n=0
while IFS= read -r -d '' f; do
  case "$f" in *.anim) kind='\001' ;; *.controller) kind='\002' ;; *) kind='\000' ;; esac
  { printf "$kind"; cat "$f"; } >"$work/seeds/content/$((n++))"
done < <(find content/Resources -name '*.json' -o -name '*.anim' -o -name '*.controller' | sort | tr '\n' '\0')

repo=$PWD
seeds_of() {
  case "$1" in
    save_file_fuzz) echo "$work/seeds/save" ;;
    content_fuzz) echo "$work/seeds/content" ;;
    script_fuzz) echo "$repo/tests/fuzz/corpus/script" ;;
    command_line_fuzz) echo "$repo/tests/fuzz/corpus/command_line" ;;
  esac
}

status=0
run() {
  local t=$1
  (cd "$work" && "$repo/$build/tests/fuzz/$t" "$seconds" "$(seeds_of "$t")") \
    >"$work/$t.log" 2>&1 || { echo "FAIL $t (input kept in $work/crash-$t)"; tail -30 "$work/$t.log"; return 1; }
  grep -a -h "inputs in\|not a content error" "$work/$t.log" | sort -u
}
pids=()
for t in "${targets[@]}"; do
  run "$t" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then wait "${pids[0]}" || status=1; pids=("${pids[@]:1}"); fi
done
for p in "${pids[@]}"; do wait "$p" || status=1; done
if [ $status -eq 0 ]; then rm -rf "$work"; else echo "fuzz: work folder kept: $work"; fi
exit $status
