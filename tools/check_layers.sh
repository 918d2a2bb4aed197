#!/usr/bin/env bash
# Holds the layers of the code to what the build promises: app -> game -> framework -> engine and
# platform -> base, arrows pointing down only, engine and platform knowing nothing of each other, and
# the third-party libraries behind the engine and the platform (no Bullet, SDL, GL, epoxy or SQLite
# header anywhere above them). Inside game/ its folders point down only as well, in the order that
# docs/design.md gives (`game_rank` below). With a build folder it also checks the compile commands:
# no source of game/, framework/ or app/ compiles with Bullet's or SDL's include folders.
# Usage: tools/check_layers.sh [--root DIR] [--sources-only] [BUILD_DIR]
#   --root DIR      check the tree at DIR instead of this checkout (the tests use a made-up tree)
#   --sources-only  skip the compile commands (configure time, before they exist)
#   BUILD_DIR       default build/release; the command check is skipped when it has no
#                   compile_commands.json
# Exits 1 listing every offending line as file:line: the rule it breaks: the line.
set -euo pipefail
root="$(dirname "$0")/.."
build=build/release
sources_only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --root) root="$2"; shift 2 ;;
    --sources-only) sources_only=1; shift ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    *) build="$1"; shift ;;
  esac
done
cd "$root"

# The layer of each top folder; a file may include its own layer's folder and folders of lower layers.
declare -A rank=([base]=0 [engine]=1 [platform]=1 [framework]=2 [game]=3 [app]=4)
# The folders of game/, top first; a file of game/X/ may include game/X/ and folders ranked lower.
# Folders of one rank know nothing of each other.
declare -A game_rank=([bootstrap]=9 [bot]=8 [debug]=7 [analytics]=7 [ui]=6 [player]=5 [enemies]=4
  [obstacles]=3 [preview]=2 [notifications]=2 [session]=1)
game_order="bootstrap > bot > debug, analytics > ui > player > enemies > obstacles > preview, notifications > session"
third_party='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](btBullet|Bullet|LinearMath/|bullet/|SDL|GL/|GLES|epoxy/|sqlite3)'
failures=()

# Every source of the layers, tracked or new (a file not yet added is checked too).
list_sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- base engine platform framework game app
  else
    find base engine platform framework game app -type f 2>/dev/null
  fi | grep -E '\.(cpp|h|hpp)$' | sort -u || true
}

# Sets `rule` to the rule that an include of `target` (a path such as game/player/x.h) from `file`
# breaks, or to nothing.
check_include() {
  local file="$1" target="$2" top="${1%%/*}" to="${2%%/*}" from_dir="" to_dir="" dir
  rule=""
  [ -n "${rank[$to]+x}" ] || return 0
  if [ "$to" != "$top" ]; then
    if [ "${rank[$to]}" -ge "${rank[$top]}" ]; then
      rule="$top/ may not include $to/ (layers point down only: app > game > framework > engine, platform > base)"
    fi
    return 0
  fi
  [ "$top" = game ] || return 0
  if [[ "$file" =~ ^game/([^/]+)/ ]]; then from_dir="${BASH_REMATCH[1]}"; fi
  if [[ "$target" =~ ^game/([^/]+)/ ]]; then to_dir="${BASH_REMATCH[1]}"; fi
  for dir in "$from_dir" "$to_dir"; do
    if [ -n "$dir" ] && [ -z "${game_rank[$dir]+x}" ]; then
      rule="game/$dir/ has no place in the game's folder order (add it to game_rank here and to docs/design.md)"
      return 0
    fi
  done
  if [ -n "$from_dir" ] && [ -n "$to_dir" ] && [ "$from_dir" != "$to_dir" ] &&
    [ "${game_rank[$to_dir]}" -ge "${game_rank[$from_dir]}" ]; then
    rule="game/$from_dir/ may not include game/$to_dir/ (the game's folders point down only: $game_order)"
  fi
}

mapfile -t files < <(list_sources)
if [ ${#files[@]} -gt 0 ]; then
  while IFS= read -r hit; do
    file="${hit%%:*}"
    rest="${hit#*:}"
    line="${rest%%:*}"
    text="${rest#*:}"
    if [[ "$text" =~ \#[[:space:]]*include[[:space:]]*\"([a-z_]+/[^\"]*)\" ]]; then
      check_include "$file" "${BASH_REMATCH[1]}"
      [ -z "$rule" ] || failures+=("$file:$line: $rule: $text")
    fi
    top="${file%%/*}"
    if [ "$top" != engine ] && [ "$top" != platform ] && [[ "$text" =~ $third_party ]]; then
      failures+=("$file:$line: only engine/ and platform/ include third-party engine libraries: $text")
    fi
  done < <(grep -Hn '^[[:space:]]*#[[:space:]]*include' "${files[@]}" || true)
fi

commands="$build/compile_commands.json"
if [ "$sources_only" = 0 ] && [ -f "$commands" ]; then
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
