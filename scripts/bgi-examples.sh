#!/usr/bin/env bash
# bgi-examples.sh [BUILD_DIR]: makes the pictures of docs/bgi.md. Builds the classic BGI
# programs of examples/classic in BUILD_DIR (default build/release, configured when
# missing) and runs each headless: the input script examples/classic/NAME.txt when there
# is one, else a script that takes a snapshot at the program's first wait for a key.
# Writes docs/bgi/NAME.png, which the test classic_examples compares byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build/release}")
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
names=($(basename -s .c examples/classic/*.c))
cmake --build "$build" -j"$(nproc)" --target "${names[@]/#/classic_}" >/dev/null
mkdir -p docs/bgi
for name in "${names[@]}"; do
  tests/classic_examples/run_example.sh "$build/examples/classic/classic_$name" \
    examples/classic "$name" docs/bgi
done
echo "pictures in docs/bgi: ${names[*]} (.png)"
