#!/usr/bin/env bash
# Installs every Debian package the project builds, runs and tests with.
# Safe to run again: apt-get skips what is already there.
# Usage: tools/setup.sh [--web]   (--web adds the browser build: emscripten, headless Chromium for
# its test, Debian's source packages of the libraries it compiles, and builds those once into a
# cache outside the repository, tools/web_deps.sh)
set -euo pipefail
web=0
if [ "${1:-}" = --web ]; then web=1; fi

packages=(
  build-essential cmake pkg-config ninja-build
  libbullet-dev
  libsdl2-dev libsdl2-mixer-dev
  libepoxy-dev libgl1-mesa-dri libegl1 libgles2
  libsqlite3-dev
  nlohmann-json3-dev
  libtweeny-dev
  libimgui-dev
  libstb-dev fonts-dejavu-core
  help2man dpkg-dev
  gnuplot-nox
  libspdlog-dev libfmt-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3
)
web_packages=(
  emscripten nodejs
  chromium-headless-shell python3-websocket
  dpkg-dev tcl
)
if [ "$web" = 1 ]; then packages+=("${web_packages[@]}"); fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
updated=0

# The web build compiles its libraries from Debian's source packages: apt needs a deb-src entry.
if [ "$web" = 1 ] && ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ &&
  ! grep -qs '^deb-src ' /etc/apt/sources.list; then
  $sudo tee /etc/apt/sources.list.d/vantle-deb-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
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
