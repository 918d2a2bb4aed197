#!/usr/bin/env bash
# Installs what is missing, builds everything in release mode with tests and benchmarks, and runs
# every test. Usage: tools/test.sh [extra ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
./tools/format.sh --check
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
./tools/check_layers.sh build/release
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
ctest --preset release -j "$(nproc)" "$@"
