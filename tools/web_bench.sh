#!/usr/bin/env bash
# The web build's figures beside the native build's (tools/web_bench.py says which), in one run.
# Usage: tools/web_bench.sh [LEVELS]   (the bot's levels, 9 by default; needs a release build)
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/web.sh --no-serve >/dev/null
/usr/bin/python3 tools/web_bench.py build/web build/release/app/vantle "${1:-9}"
