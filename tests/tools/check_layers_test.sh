#!/usr/bin/env bash
# The layer check on a made-up tree: it lets a tree that keeps the order pass, and refuses each kind
# of include that breaks it, naming the file, the line and the rule.
# Usage: tests/tools/check_layers_test.sh tools/check_layers.sh
set -uo pipefail
check="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failed=0

# Writes `text` as the whole of `file` inside the made-up tree.
put() {
  mkdir -p "$tree/$(dirname "$1")"
  printf '%s\n' "$2" >"$tree/$1"
}

# Runs the check; `expect` is pass or the words the refusal must hold.
expect() {
  local name="$1" expected="$2" output status
  output=$("$check" --root "$tree" --sources-only 2>&1)
  status=$?
  if [ "$expected" = pass ]; then
    [ $status -eq 0 ] || { echo "FAIL $name: refused a sound tree: $output"; failed=1; }
  elif [ $status -eq 0 ] || ! grep -qF -- "$expected" <<<"$output"; then
    echo "FAIL $name: expected a refusal holding '$expected', got (exit $status): $output"
    failed=1
  fi
}

put base/log.h '#pragma once'
put engine/scene/ref.h '#include "base/log.h"'
put framework/core/manager.h '#include "engine/scene/ref.h"'
put game/session/enemy.h '#include "framework/core/manager.h"'
put game/player/rope.cpp $'#include "game/player/rope.h"\n#include "game/session/enemy.h"'
put game/ui/hud.cpp '#include "game/player/rope.h"'
put app/main.cpp '#include "game/ui/hud.h"'
expect "a tree in order" pass

put game/session/platform.h $'#pragma once\n#include "game/player/rope.h"'
expect "session including player" \
  "game/session/platform.h:2: game/session/ may not include game/player/ (the game's folders point down only"
rm "$tree/game/session/platform.h"

put game/player/move.cpp '#include "game/ui/hud.h"'
expect "player including ui" "game/player/move.cpp:1: game/player/ may not include game/ui/"
rm "$tree/game/player/move.cpp"

put game/analytics/report.cpp '#include "game/debug/console.h"'
expect "folders of one rank" "game/analytics/report.cpp:1: game/analytics/ may not include game/debug/"
rm "$tree/game/analytics/report.cpp"

put game/extras/thing.cpp '#include "game/session/enemy.h"'
expect "a folder without a place" "game/extras/ has no place in the game's folder order"
rm -r "$tree/game/extras"

put engine/scene/object.cpp '#include "game/session/enemy.h"'
expect "engine including game" "engine/scene/object.cpp:1: engine/ may not include game/ (layers point down only"
rm "$tree/engine/scene/object.cpp"

put game/player/input.cpp '#include <SDL.h>'
expect "game including SDL" "game/player/input.cpp:1: only engine/ and platform/ include third-party"
rm "$tree/game/player/input.cpp"

expect "the tree in order again" pass
[ $failed -eq 0 ] && echo "The layer check refuses every bad include it should."
exit $failed
