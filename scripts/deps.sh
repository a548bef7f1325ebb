#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs: to build and play (no argument), or
# also to run every test (argument "test"). Installs only what is missing.
set -euo pipefail
pkgs=(build-essential cmake pkg-config libsdl2-dev libpng-dev)
if [ "${1:-}" = test ]; then
  pkgs+=(libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev
         libx11-dev xvfb xdotool x11-utils imagemagick procps)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
$sudo apt-get update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
