#!/usr/bin/env bash
# wheel.sh [BUILD_DIR [OUT_DIR]]: makes the wheel of the Python module spritecanvas from the
# module built in BUILD_DIR (default build/release, configured with -DBUILD_PYTHON=ON and
# built as needed) into OUT_DIR (default build/wheel), with python3 -m build
# --no-isolation: nothing is downloaded. Prints the wheel's path last;
# scripts/python-check.sh --wheel checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -le 2 ] || { echo "usage: wheel.sh [BUILD_DIR [OUT_DIR]]" >&2; exit 2; }
build=$(realpath -m "${1:-build/release}")
out=$(realpath -m "${2:-build/wheel}")
python=/usr/bin/python3
fail() { echo "wheel.sh: $*" >&2; exit 1; }

scripts/deps.sh python
options=(-DBUILD_PYTHON=ON)
[ -f "$build/CMakeCache.txt" ] || options+=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)
cmake -S . -B "$build" "${options[@]}" >/dev/null || fail "cannot configure $build"
cmake --build "$build" -j"$(nproc)" --target spritecanvas_python >/dev/null ||
  fail "the module's build in $build failed"
module=$(ls "$build"/python/spritecanvas.*.so) || fail "no module in $build/python"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp python/setup.py python/pyproject.toml LICENSE docs/python.md "$work/"
mkdir -p "$out" && rm -f "$out"/spritecanvas-*.whl
SPRITECANVAS_MODULE=$module SPRITECANVAS_VERSION=$(cmake -P cmake/Version.cmake) \
  "$python" -m build --wheel --no-isolation --outdir "$out" "$work" >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; fail "python3 -m build failed"; }
wheel=$(ls "$out"/spritecanvas-*.whl)

echo "$wheel"
