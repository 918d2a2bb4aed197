#!/usr/bin/env bash
# Installs what is missing, builds the game in release mode and runs it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target vantle
exec ./build/release/app/vantle "$@"
