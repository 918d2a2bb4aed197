#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly + WebGL2) into build/web/ (index.html, vantle.js,
# vantle.wasm, vantle.data with the content) and serves it for a browser.
# Usage: tools/web.sh              build, then serve on http://127.0.0.1:8022/ (this machine only)
#        tools/web.sh --serve-lan  build, then serve to the local network (a phone on the same Wi-Fi)
#        tools/web.sh --no-serve   only build
#        VANTLE_WEB_PORT=N sets the port; VANTLE_JOBS=N the build jobs.
# The first run builds the libraries from Debian's sources into a cache (tools/web_deps.sh, some
# minutes); later runs reuse it.
set -euo pipefail
cd "$(dirname "$0")/.."
serve=local
case "${1:-}" in
  "") ;;
  --serve-lan) serve=lan ;;
  --no-serve) serve=none ;;
  -h | --help)
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
    exit 0
    ;;
  *)
    echo "tools/web.sh: unknown option '$1' (--serve-lan, --no-serve)" >&2
    exit 2
    ;;
esac
jobs=${VANTLE_JOBS:-$(nproc)}
port=${VANTLE_WEB_PORT:-8022}

if ! command -v emcc >/dev/null; then
  echo "tools/web.sh: emscripten is missing; run tools/setup.sh --web" >&2
  exit 1
fi
export NODE_PATH=/usr/share/nodejs
VANTLE_WEB_DEPS=$(./tools/web_deps.sh)
export VANTLE_WEB_DEPS EM_CACHE="$VANTLE_WEB_DEPS/em-cache"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake --preset web "${launcher[@]}" >/dev/null
cmake --build --preset web -j "$jobs"

# The page beside the game, and its icon drawn by the same tool as the desktop one.
out=build/web
cp web/index.html web/page.js web/manifest.webmanifest "$out/"
icon_tool=build/release/tools/icon_generator/icon_generator
if [ ! -x "$icon_tool" ]; then
  [ -f build/release/build.ninja ] || cmake --preset release "${launcher[@]}" >/dev/null
  cmake --build --preset release --target icon_generator >/dev/null
fi
"$icon_tool" "$out/icons" 192 512
cp "$out/icons/192x192/apps/vantle.png" "$out/icon-192.png"
cp "$out/icons/512x512/apps/vantle.png" "$out/icon-512.png"
rm -rf "$out/icons"
echo "The web build is in $out/"

case "$serve" in
  none) exit 0 ;;
  local) address=127.0.0.1 ;;
  lan) address=0.0.0.0 ;;
esac
echo "Serving $out/ on http://$address:$port/ (Ctrl+C stops)"
if [ "$serve" = lan ]; then
  # The server listens on IPv4 (0.0.0.0): a phone opens one of this machine's IPv4 addresses.
  # Plain http on the network is not a secure context: the game plays and keeps its save, but the
  # browser offers neither persistent storage nor adding to the home screen there.
  found=0
  for ip in $(hostname -I 2>/dev/null); do
    case "$ip" in *:*) continue ;; esac
    echo "  on a phone of this network: http://$ip:$port/"
    found=1
  done
  [ "$found" = 1 ] || echo "  (no IPv4 address of this machine found: open http://<its address>:$port/)"
fi
exec python3 tools/web_serve.py --bind "$address" --port "$port" --directory "$out"
