#!/usr/bin/env bash
# Writes the screenshot set for a person to look at into DIR, without a display:
# - from the screenshot tests, on 540 x 960, 540 x 1170 and 720 x 1280 screens: the first kill of
#   level 3 and its HUD a moment later (kill_WxH.png, hud_level_3_WxH.png), the level complete screen
#   (level_complete_WxH.png), the shop on each tab (shop_common_tab_WxH.png, shop_rare_tab_WxH.png,
#   shop_epic_tab_WxH.png), and on 540 x 960 the special-skin wheel, the player's hand close up and
#   the boss of "Test Locations/Boss", knocked down, early in its get-up and nearly up
#   (special_skin_wheel_540x960.png, hand_close_up_540x960.png, boss_getting_up_540x960.png,
#   boss_nearly_up_540x960.png);
# - from scripted runs of the game at fixed steps, on 540 x 960: level 2's humanoid walking up to the
#   character (walking_humanoid.png) and winding up the blow that ends the run (attack_wind_up.png);
#   and the bot playing "Test Locations/Tesla", where the standing humanoid it ties to a pylon is
#   electrocuted, arcs crackling from the pylon over its body (tesla_kill.png).
# Builds what it needs first. Usage: tools/screenshots.sh DIR
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: tools/screenshots.sh DIR" >&2
  exit 2
fi
mkdir -p "$1"
dir="$(cd "$1" && pwd)"
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j 3 --target app_screenshot_test vantle
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen VANTLE_SCREENSHOT_DIR="$dir"
build/release/tests/app/app_screenshot_test --gtest_brief=1

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo "Menu+1 press OnPlayButtonClick" >"$work/play.script"
# Frames of 1/60 s from the start with seed 1: the humanoid sets off at once and strikes at frame 620.
shot() {
  mkdir -p "$work/data-$1"
  build/release/app/vantle --data-dir "$work/data-$1" --fixed-step --seed 1 "${@:2}" --screenshot "$dir/$1.png" \
    >/dev/null
}
shot walking_humanoid --level 2 --script "$work/play.script" --frames 240
shot attack_wind_up --level 2 --script "$work/play.script" --frames 600
# The bot's first kill there comes at frame 130, half a second after the body touches the pylon.
shot tesla_kill --location "Test Locations/Tesla" --bot --frames 115
ls "$dir"/*.png
