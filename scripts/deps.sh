#!/usr/bin/env bash
# deps.sh [bench|web|package|windows|python|test]: installs the Debian 12 packages the project
# needs: to build and play (no argument); also Google Benchmark (bench); also Emscripten and
# Doxygen for the web site (web); also what cpack and lintian need to make and check the
# Debian packages, with Emscripten for the libraries for the browser and Doxygen for the
# API reference they hold (package); also mingw-w64 and stb for the Windows build (windows); also
# pybind11 and what makes and checks the Python module's wheel (python); also
# everything to build and run every test and benchmark, in the browser and under Wine too,
# the style checks, the packaging checks, the API reference and the Python module (test).
# Installs only what is missing.
set -euo pipefail
pkgs=(build-essential cmake pkg-config libsdl2-dev libpng-dev)
case ${1:-} in
  "") ;;
  bench) pkgs+=(libbenchmark-dev) ;;
  web) pkgs+=(emscripten doxygen) ;;
  package) pkgs+=(file dpkg-dev lintian emscripten doxygen pybind11-dev python3-dev) ;;
  windows) pkgs+=(g++-mingw-w64-x86-64-posix libstb-dev) ;;
  python) pkgs+=(pybind11-dev python3-dev python3-build python3-setuptools python3-wheel
                 python3-venv) ;;
  test) pkgs+=(libbenchmark-dev libgtest-dev libgmock-dev clang-14 libclang-rt-14-dev libx11-dev
               xvfb xdotool x11-utils imagemagick procps clang-format-14 clang-tidy-14
               emscripten chromium doxygen file dpkg-dev lintian appstream desktop-file-utils
               g++-mingw-w64-x86-64-posix libstb-dev wine64 pybind11-dev python3-dev
               python3-pytest)
        command -v npm >/dev/null || pkgs+=(npm) ;;  # a Node.js not Debian's brings its own
  *) echo "usage: deps.sh [bench|web|package|windows|python|test]" >&2; exit 2 ;;
esac
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
$sudo apt-get update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
