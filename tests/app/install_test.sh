#!/usr/bin/env bash
# Installs the build into a scratch prefix and plays level 1 from another folder: the installed game
# finds its content under the prefix, holds no path of the source tree, and ships its desktop files.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/vantle share/vantle/Resources share/applications/vantle.desktop \
         share/icons/hicolor/48x48/apps/vantle.png share/icons/hicolor/256x256/apps/vantle.png; do
  [ -e "$prefix/$f" ] || { echo "install_test: $f is not installed" >&2; exit 1; }
done
if command -v help2man >/dev/null; then
  for f in share/man/man6/vantle.6.gz share/doc/vantle/changelog.gz share/doc/vantle/copyright; do
    [ -e "$prefix/$f" ] || { echo "install_test: $f is not installed" >&2; exit 1; }
  done
  # The page's own sections, besides the options --help gives.
  for section in DESCRIPTION OPTIONS FILES ENVIRONMENT '"EXIT STATUS"'; do
    zcat "$prefix/share/man/man6/vantle.6.gz" | grep -q -F ".SH $section" ||
      { echo "install_test: the man page has no $section section" >&2; exit 1; }
  done
fi
# A sanitizer build keeps the source paths for its reports; only a build players get must not.
if ! readelf -d "$prefix/bin/vantle" | grep -q 'libasan' && grep -a -q -F "$source" "$prefix/bin/vantle"; then
  echo "install_test: the installed binary holds the source path $source" >&2
  exit 1
fi
cd "$prefix"
env -u VANTLE_CONTENT "$prefix/bin/vantle" --version
env -u VANTLE_CONTENT SDL_AUDIODRIVER=dummy "$prefix/bin/vantle" --headless --bot --levels 1 \
  --data-dir "$prefix/data"
echo "install_test: level 1 won from $prefix"
