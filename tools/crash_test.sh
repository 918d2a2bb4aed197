#!/usr/bin/env bash
# Kills headless bot runs at random moments and checks the save after each kill: it passes SQLite's
# integrity check, its level and money never go backwards, and it is a state the game was in (its
# level, location and money match the trace's last "save" line or the one before it: the line is
# written just before its transaction, so a kill between the two leaves the state before).
#
# Usage: tools/crash_test.sh N [-j JOBS]   (N kills in all, spread over JOBS chains, default 2)
# Each chain plays on from its own data folder, so the levels climb across the kills. Needs a
# release build (build/release/app/vantle, or the binary in $VANTLE) and python3.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:?usage: tools/crash_test.sh N [-j JOBS]}
jobs=2
if [ "${2:-}" = "-j" ]; then jobs=${3:?-j needs a number}; fi
vantle=${VANTLE:-build/release/app/vantle}
[ -x "$vantle" ] || { echo "crash_test: no game at $vantle (build the release preset first)" >&2; exit 1; }
# Levels beyond the authored locations cannot be played: a chain that gets there starts again.
last=0
while [ -f "content/Resources/Locations/Location $((last + 1)).json" ]; do last=$((last + 1)); done
export VANTLE_LAST_LEVEL=$last
work=$(mktemp -d "${TMPDIR:-/tmp}/vantle-crash-XXXXXX")
trap 'rm -rf "$work"' EXIT

# One chain: kill after kill on one data folder; prints one result line per kill.
chain() {
  local id=$1 count=$2 dir="$work/chain-$1" seed pid delay
  mkdir -p "$dir"
  for ((k = 1; k <= count; k++)); do
    seed=$((id * 100000 + k))
    # Up to 4 s: the start, the menu, play and the level results all get their share of kills.
    delay=$(awk -v s="$seed" 'BEGIN { srand(s); printf "%.3f", 0.05 + rand() * 3.95 }')
    SDL_AUDIODRIVER=dummy "$vantle" --headless --bot --levels 90 --seed "$seed" --data-dir "$dir" \
      --trace "$dir/trace.jsonl" >/dev/null 2>&1 &
    pid=$!
    sleep "$delay"
    kill -KILL "$pid" 2>/dev/null || true
    status=0
    wait "$pid" 2>/dev/null || status=$?
    # A game that stopped on its own with an error (refused content, a bad data folder) saved
    # nothing, and its unchanged save would pass every check below.
    if [ "$status" -ne 0 ] && [ "$status" -ne 137 ]; then
      echo "game-failed exit-$status"
      continue
    fi
    python3 tools/crash_check.py "$dir" "$delay"
  done
}

per=$(((kills + jobs - 1) / jobs))
for ((j = 0; j < jobs; j++)); do
  n=$((kills - j * per < per ? kills - j * per : per))
  [ "$n" -gt 0 ] && chain "$j" "$n" >"$work/results-$j" &
done
wait

python3 - "$work" <<'EOF'
import glob, sys
rows = [l.split() for f in sorted(glob.glob(sys.argv[1] + "/results-*")) for l in open(f)]
bad = [r for r in rows if r[0] != "ok"]
count = lambda what: sum(1 for r in rows if r[0] == what)
print(f"kills: {len(rows)}")
print(f"damaged saves: {count('damaged')}")
print(f"lost levels: {count('lost-level')}")
print(f"lost rewards: {count('lost-money') + count('unknown-state')}")
print(f"kills inside a save (between its trace line and its commit): {sum(1 for r in rows if len(r) > 1 and r[1] == 'inside')}")
levels = [int(r[2]) for r in rows if len(r) > 2]
print(f"highest level reached: {max(levels) if levels else 0}")
for r in bad[:20]:
    print("  " + " ".join(r))
sys.exit(1 if bad else 0)
EOF
