#!/usr/bin/env bash
# Builds the Debian package of the game: a release build for the /usr prefix without tests or
# benchmarks, packed by CPack, with the game in /usr/games as Debian keeps games. The package lands
# in build/package/ and its name is printed; lintian checks it.
#   tools/package.sh && sudo apt-get install ./build/package/vantle_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
build=build/package-release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
  -DVANTLE_BUILD_TESTS=OFF -DVANTLE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G DEB -B "$PWD/../package" >/dev/null)
deb=$(ls -1 "$PWD"/build/package/vantle_*.deb)
lintian --fail-on error "$deb" >&2
echo "$deb"
