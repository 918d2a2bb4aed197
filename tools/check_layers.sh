#!/usr/bin/env bash
# Holds the layers of the code to what the build promises: app -> game -> framework -> engine and
# platform -> base, arrows pointing down only, engine and platform knowing nothing of each other, and
# the third-party libraries behind the engine and the platform (no Bullet, SDL, GL, epoxy or SQLite
# header anywhere above them). With a build folder it also checks the compile commands: no source of
# game/, framework/ or app/ compiles with Bullet's or SDL's include folders.
# Usage: tools/check_layers.sh [BUILD_DIR]   (default build/release; the command check is skipped
# when the folder has no compile_commands.json). Exits 1 listing every offending line.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"

# The layer of each top folder; a file may include its own layer's folder and folders of lower layers.
declare -A rank=([base]=0 [engine]=1 [platform]=1 [framework]=2 [game]=3 [app]=4)
third_party='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](btBullet|Bullet|LinearMath/|bullet/|SDL|GL/|GLES|epoxy/|sqlite3)'
failures=()

while IFS= read -r file; do
  top="${file%%/*}"
  [ -n "${rank[$top]+x}" ] || continue
  while IFS=: read -r line text; do
    if [[ "$text" =~ \#[[:space:]]*include[[:space:]]*\"([a-z_]+)/ ]]; then
      target="${BASH_REMATCH[1]}"
      [ -n "${rank[$target]+x}" ] || continue
      if [ "$target" != "$top" ] && { [ "${rank[$target]}" -ge "${rank[$top]}" ]; }; then
        failures+=("$file:$line: $top/ may not include $target/ (layers point down only): $text")
      fi
    fi
    if [ "$top" != engine ] && [ "$top" != platform ] && [[ "$text" =~ $third_party ]]; then
      failures+=("$file:$line: only engine/ and platform/ include third-party engine libraries: $text")
    fi
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(git ls-files 'base/*' 'engine/*' 'platform/*' 'framework/*' 'game/*' 'app/*' | grep -E '\.(cpp|h|hpp)$')

commands="$build/compile_commands.json"
if [ -f "$commands" ]; then
  hidden_flags=("$(pkg-config --cflags-only-I bullet 2>/dev/null || true)" "$(pkg-config --cflags-only-I sdl2 2>/dev/null || true)")
  while IFS= read -r entry; do
    failures+=("$entry")
  done < <(python3 - "$commands" "${hidden_flags[@]}" <<'PY'
import json, os, sys
root = os.getcwd()
hidden = {flag for flags in sys.argv[2:] for flag in flags.split() if flag.startswith("-I")}
for entry in json.load(open(sys.argv[1])):
    source = os.path.relpath(entry["file"], root)
    if source.split(os.sep)[0] not in ("game", "framework", "app"):
        continue
    words = entry.get("command", " ".join(entry.get("arguments", []))).split()
    # -isystem DIR comes as two words; -IDIR as one.
    seen = {w for w in words if w.startswith("-I")}
    seen |= {"-I" + words[i + 1] for i, w in enumerate(words[:-1]) if w == "-isystem"}
    for flag in sorted(hidden & seen):
        print(f"{source}: compiles with {flag[2:]} on its command line (link that library PRIVATE)")
PY
  )
fi

if [ ${#failures[@]} -gt 0 ]; then
  echo "Layer check failed:" >&2
  printf '  %s\n' "${failures[@]}" >&2
  exit 1
fi
echo "Layers hold."
