#!/usr/bin/env bash
# package.sh [BUILD_DIR [OUT_DIR]]: makes the Debian packages sudokan, libspritecanvas-dev
# and python3-spritecanvas (the Python module) from the Release build in BUILD_DIR
# (default build/release; configured and built as the play command does when missing)
# and the libraries for the browser (build/web, with Emscripten) into OUT_DIR (default
# build/packages), after installing what cpack, lintian, Emscripten, the API reference and
# the module need (scripts/deps.sh package). lintian must find neither errors nor
# warnings. Prints the packages' paths last, one a line.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -le 2 ] || { echo "usage: package.sh [BUILD_DIR [OUT_DIR]]" >&2; exit 2; }
build=$(realpath -m "${1:-build/release}")
out=$(realpath -m "${2:-build/packages}")
fail() { echo "package.sh: $*" >&2; exit 1; }

scripts/deps.sh package
# The libraries for the browser, built with Debian's Emscripten in build/web (where
# scripts/web.sh goes on) and installed for the -dev package (into Emscripten's sysroot).
web_kit=$build/web-kit
export NODE_PATH=/usr/share/nodejs  # Emscripten's tools need Debian's node-acorn
emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release >/dev/null &&
  cmake --build build/web -j"$(nproc)" --target bgi canvas >/dev/null ||
  fail "the libraries for the browser (build/web) failed"
rm -rf "$web_kit"
cmake --install build/web --component dev --prefix "$web_kit" >/dev/null ||
  fail "cannot install the libraries for the browser into $web_kit"
# A first configure leaves the tests out, as the play command does. The libraries go where
# Debian's multiarch layout puts them (lib/x86_64-linux-gnu), with their pkg-config file.
options=(-DCMAKE_INSTALL_LIBDIR=lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
  -DSPRITECANVAS_WEB_KIT="$web_kit" -DBUILD_PYTHON=ON)
[ -f "$build/CMakeCache.txt" ] || options+=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)
cmake -S . -B "$build" "${options[@]}" >/dev/null || fail "cannot configure $build"
cmake --build "$build" -j"$(nproc)" >/dev/null || fail "the build in $build failed"

mkdir -p "$out" || fail "cannot make $out"
rm -f "$out"/*.deb "$build"/cpack/*.deb
log=$(mktemp)
trap 'rm -f "$log"' EXIT
(cd "$build" && cpack -G DEB -B "$build/cpack" >"$log" 2>&1) || { cat "$log" >&2; fail "cpack failed"; }
cp "$build"/cpack/*.deb "$out"/ || fail "cannot copy the packages into $out"
mapfile -t debs < <(ls "$out"/*.deb)
[ ${#debs[@]} -eq 3 ] || fail "expected 3 packages, cpack made: ${debs[*]}"

lintian --fail-on error,warning --tag-display-limit 0 "${debs[@]}" >"$log" 2>&1 || {
  cat "$log" >&2
  fail "lintian finds errors or warnings in the packages (above)"
}
sed 's/^/lintian: /' "$log"
printf '%s\n' "${debs[@]}"
