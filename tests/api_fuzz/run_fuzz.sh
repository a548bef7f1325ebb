#!/usr/bin/env bash
# run_fuzz.sh SOURCE_DIR WORK_DIR SECONDS: builds the call-sequence fuzz targets of the public
# API (the classic BGI C API, and the canvas with its sprites) with clang's libFuzzer and
# sanitizers, seeds each with its corpus and runs each for SECONDS, headless.
# Exits non-zero on a crash, a hang (an input that takes over 20 s) or a sanitizer report.
set -euo pipefail
src=$1 work=$2 seconds=$3
source "$src/tests/support/libfuzzer.sh"
here=$src/tests/api_fuzz
mkdir -p "$work/obj"
# The libraries' sources for a headless Linux build (no Win32, web or stb backends), each
# compiled once for both targets.
flags=(-I"$src/bgi/include" -I"$src/bgi/src" -I"$src/canvas/include" -I"$src/canvas/src"
       -I"$src/bgi/testing" -I"$src/canvas/testing" -I"$src/tests/support" $(pkg-config --cflags sdl2 libpng))
sources=$(ls "$src"/bgi/src/*.cpp "$src"/canvas/src/*.cpp | grep -v -E 'win32|web|stb')
printf '%s\n' $sources | xargs -P"$(nproc)" -I{} sh -c \
  'clang++-14 -std=c++17 -g -O1 -fsanitize=fuzzer-no-link,address,undefined \
     -fno-sanitize-recover=all "$@" -c "{}" -o "'"$work"'/obj/$(basename "$(dirname "$(dirname "{}")")")_$(basename "{}" .cpp).o"' \
  sh "${flags[@]}"
libs=($(pkg-config --libs sdl2 libpng) -lpthread)
for target in bgi_api_fuzz canvas_api_fuzz; do
  fuzz_build "$work/$target" "${flags[@]}" "$here/$target.cpp" "$work"/obj/*.o "${libs[@]}"
done
cd "$work"
for target in bgi_api_fuzz canvas_api_fuzz; do
  corpus=$work/corpus-$target
  mkdir -p "$corpus" && cp "$here/corpus/$target"/* "$corpus"
  (fuzz_run "./$target" "$seconds" "$corpus")
done
