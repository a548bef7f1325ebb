#!/usr/bin/env bash
# windows.sh [--test]: cross-compiles the Windows build with Debian's mingw-w64 (posix
# threads) into build/windows and makes the Windows zip from its install: the game, the
# puzzle tool, the catalogue, README, LICENSE, and the library (headers, static libraries,
# CMake package, pkg-config file, an example project). Prints the zip's path as its last
# line. With --test it first runs the checks under Wine and Xvfb (scripts/windows-test.sh)
# and, when they pass, writes the digest of the files checked to build/windows/tested-stage.sha256.
# Installs what is missing (scripts/deps.sh windows, or test).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
case "$mode" in
  "" | --test) ;;
  *) echo "usage: scripts/windows.sh [--test]" >&2; exit 2 ;;
esac
build=build/windows
step() { echo "-- windows: $1 (at ${SECONDS}s)" >&2; }

step "packages"
scripts/deps.sh "$([ "$mode" = --test ] && echo test || echo windows)" >&2

step "build"
# The link time left out of every program's header (the linker's and strip's), so the
# same sources give the same bytes: the release compares the zip's files with those the
# checks passed on.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-0}
testing=$([ "$mode" = --test ] && echo ON || echo OFF)
cmake -S . -B "$build" --toolchain cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_TESTING="$testing" -DSUDOKU_INSTALL_GAMESDIR:STRING=. >/dev/null
cmake --build "$build" -j"$(nproc)" >&2

# shellcheck source=/dev/null
. "$build/windows-zip.env"
name=$project-$version-windows-x86_64
step "zip $name.zip"
stage=$build/zip/$name
rm -rf "$build/zip" && mkdir -p "$build/zip"
cmake --install "$build" --prefix "$stage" --strip >/dev/null
cp README.md "$stage/README.md"
[ -f LICENSE ] && cp LICENSE "$stage/LICENSE.txt"
(cd "$build/zip" && cmake -E tar cf "$name.zip" --format=zip "$name")
zip=$build/zip/$name.zip

if [ "$mode" = --test ]; then
  step "checks under Wine"
  # The stamp names the files that passed, so a release of the same files need not run
  # the checks again.
  rm -f "$build/tested-stage.sha256"
  scripts/windows-test.sh "$build" "$stage" >&2
  scripts/tree-digest.sh "$stage" >"$build/tested-stage.sha256"
fi
for f in "$zip" "$stage/$game" "$stage/$tool"; do
  printf '%-40s %9d bytes\n' "$(basename "$f")" "$(stat -c %s "$f")" >&2
done
realpath "$zip"
