#!/usr/bin/env bash
# Writes the screenshot set of the screenshot tests into DIR for a person to look at: on 540 x 960,
# 540 x 1170 and 720 x 1280 screens, the first kill of level 3, its HUD a moment later, and the level
# complete screen (kill_WxH.png, hud_level_3_WxH.png, level_complete_WxH.png). Builds the test program
# first if needed; runs without a display. Usage: tools/screenshots.sh DIR
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: tools/screenshots.sh DIR" >&2
  exit 2
fi
mkdir -p "$1"
dir="$(cd "$1" && pwd)"
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j 3 --target app_screenshot_test
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen VANTLE_SCREENSHOT_DIR="$dir"
build/release/tests/app/app_screenshot_test --gtest_brief=1
ls "$dir"/*.png
