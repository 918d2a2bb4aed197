#!/usr/bin/env bash
# Runs every character script of tools/art in Blender into a scratch folder and compares what they
# write with the committed files under content/Resources: the scripts are the characters' source, so
# the two must be the same bytes. Exits 77 (a skipped test) where Blender is not installed.
#   tools/art/check_art.sh
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
resources="$here/../../content/Resources"
if ! command -v blender >/dev/null 2>&1; then
  echo "check_art: no blender here (tools/setup.sh --art installs it); skipped"
  exit 77
fi
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
status=0
for script in humanoid boss player; do
  if ! VANTLE_ART_OUT="$out" blender -b --factory-startup --python-exit-code 1 -P "$here/$script.py" \
      >"$out/$script.log" 2>&1; then
    echo "check_art: tools/art/$script.py failed:"
    tail -20 "$out/$script.log"
    exit 1
  fi
done
while IFS= read -r -d '' made; do
  file="${made#"$out"/}"
  if ! cmp -s "$made" "$resources/$file"; then
    echo "check_art: content/Resources/$file differs from what tools/art makes; run the script and commit"
    status=1
  fi
done < <(find "$out" -name '*.glb' -print0)
[ "$status" -eq 0 ] && echo "check_art: the committed characters are what tools/art makes"
exit "$status"
