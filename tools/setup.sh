#!/usr/bin/env bash
# Installs every Debian package the project builds, runs and tests with.
# Safe to run again: apt-get skips what is already there.
#   tools/setup.sh          the build, the game and the tests
#   tools/setup.sh --web    and the browser build: emscripten, headless Chromium for its test,
#                           Debian's source packages of the libraries it compiles, built once into
#                           a cache outside the repository (tools/web_deps.sh)
#   tools/setup.sh --art    and Blender, which the scripts under tools/art run to make the
#                           characters (some 90 MB and its libraries: the build never needs it,
#                           and the test that remakes the characters skips itself without it)
set -euo pipefail
web=0 art=0
for arg in "$@"; do
  case "$arg" in
    --web) web=1 ;;
    --art) art=1 ;;
    *) echo "usage: tools/setup.sh [--web] [--art]" >&2; exit 2 ;;
  esac
done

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
web_packages=(
  emscripten nodejs
  chromium-headless-shell python3-websocket
  dpkg-dev tcl
)
if [ "$web" = 1 ]; then packages+=("${web_packages[@]}"); fi
# Blender's glTF exporter needs numpy from the system's Python.
if [ "$art" = 1 ]; then packages+=(blender python3-numpy); fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
updated=0

# The web build compiles its libraries from Debian's source packages: apt needs a deb-src entry. It
# is made from the machine's own binary entries, so the sources come from the same mirror.
if [ "$web" = 1 ] && ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ &&
  ! grep -qs '^deb-src ' /etc/apt/sources.list; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $sudo tee /etc/apt/sources.list.d/vantle-deb-src.sources >/dev/null
  else
    grep '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' |
      $sudo tee /etc/apt/sources.list.d/vantle-deb-src.list >/dev/null
  fi
  $sudo apt-get update -qq
  updated=1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  [ "$updated" = 1 ] || $sudo apt-get update -qq
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [ "$web" = 1 ]; then
  "$(dirname "$0")/web_deps.sh" >/dev/null
fi
