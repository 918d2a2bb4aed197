#!/usr/bin/env bash
# Installs every Debian package the project builds, runs and tests with.
# Safe to run again: apt-get skips what is already there.
#   tools/setup.sh          the build, the game and the tests
#   tools/setup.sh --art    and Blender, which the scripts under tools/art run to make the
#                           characters (some 90 MB and its libraries: the build never needs it,
#                           and the test that remakes the characters skips itself without it)
set -euo pipefail

packages=(
  build-essential cmake pkg-config ninja-build ccache
  libbullet-dev
  libsdl2-dev libsdl2-mixer-dev
  libepoxy-dev libgl1-mesa-dri libegl1 libgles2
  libsqlite3-dev
  nlohmann-json3-dev
  libtweeny-dev
  libimgui-dev
  libstb-dev fonts-dejavu-core
  libtinygltf-dev
  help2man dpkg-dev lintian
  gnuplot-nox
  libspdlog-dev libfmt-dev libcli11-dev
  libutfcpp-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3
)
if [ "${1:-}" = "--art" ]; then
  # Blender's glTF exporter needs numpy from the system's Python.
  packages+=(blender python3-numpy)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
