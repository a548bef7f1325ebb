#!/usr/bin/env bash
# deps.sh [bench|web|test]: installs the Debian 12 packages the project needs: to build and
# play (no argument); also Google Benchmark (bench); also Emscripten and Doxygen for the web
# site (web); also everything to build and run every test and benchmark, in the browser too,
# the style checks and the API reference (test). Installs only what is missing.
set -euo pipefail
pkgs=(build-essential cmake pkg-config libsdl2-dev libpng-dev)
case ${1:-} in
  "") ;;
  bench) pkgs+=(libbenchmark-dev) ;;
  web) pkgs+=(emscripten doxygen) ;;
  test) pkgs+=(libbenchmark-dev libgtest-dev libgmock-dev clang-14 libclang-rt-14-dev libx11-dev
               xvfb xdotool x11-utils imagemagick procps clang-format-14 clang-tidy-14
               emscripten chromium doxygen)
        command -v npm >/dev/null || pkgs+=(npm) ;;  # a Node.js not Debian's brings its own
  *) echo "usage: deps.sh [bench|web|test]" >&2; exit 2 ;;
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
