#!/usr/bin/env bash
# The web build's test: builds build/web (tools/web.sh --no-serve) and drives it in Debian's
# headless Chromium at a phone's viewport (tools/web_test.py says what it checks), against the
# native headless run of build/release. Prints "web summary: ...", "after reload: level N",
# "first frame: X ms" and "without WebGL2: ..."; keeps the game's picture of level 1 in play in
# build/web/web_level1.png.
# Usage: tools/web_test.sh [--no-touch | --only-touch]   (after a release build; tools/setup.sh --web
# installs what it needs). tools/test.sh runs all of it; --no-touch leaves out the part at pixel
# ratio 3 (software WebGL draws 1170 x 2532 in a quarter of a second to a few seconds a frame),
# --only-touch runs that part alone.
set -euo pipefail
cd "$(dirname "$0")/.."
native=build/release/app/vantle
if [ ! -x "$native" ]; then
  echo "tools/web_test.sh: $native is missing: build the release preset first" >&2
  exit 1
fi
for need in emcc /usr/bin/chromium-headless-shell; do
  if ! command -v "$need" >/dev/null; then
    echo "tools/web_test.sh: $need is missing: run tools/setup.sh --web" >&2
    exit 1
  fi
done
if ! /usr/bin/python3 -c 'import websocket' 2>/dev/null; then
  echo "tools/web_test.sh: python3-websocket is missing: run tools/setup.sh --web" >&2
  exit 1
fi
./tools/web.sh --no-serve
# A browser that hangs fails the test instead of the whole CI run waiting.
timeout 900 /usr/bin/python3 tools/web_test.py build/web "$native" "$@"
