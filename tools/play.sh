#!/usr/bin/env bash
# Installs what is missing, builds the game in release mode and runs it with the given arguments.
# VANTLE_JOBS=N sets the build jobs (the number of cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."

# A window needs a display: say so before minutes of building, not after.
headless=0
for arg in "$@"; do
  case "$arg" in --headless | --help | -h | --version) headless=1 ;; esac
done
if [ "$headless" = 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
  [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "play.sh: no display to open a window on (run with --headless, or set SDL_VIDEODRIVER=offscreen to render without a screen)" >&2
  exit 2
fi

./tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "${VANTLE_JOBS:-$(nproc)}" --target vantle
exec ./build/release/app/vantle "$@"
