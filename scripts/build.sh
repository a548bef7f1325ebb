#!/usr/bin/env bash
# build.sh DIR [cmake options...] [--target TARGET...]: configures the project into DIR and
# builds the targets named after --target, or everything.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
options=() targets=()
while [ $# -gt 0 ] && [ "$1" != --target ]; do options+=("$1"); shift; done
[ $# -gt 0 ] && shift && targets=(--target "$@")
cmake -S . -B "$dir" "${options[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)" "${targets[@]}"
