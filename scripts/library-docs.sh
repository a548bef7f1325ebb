#!/usr/bin/env bash
# library-docs.sh [BUILD_DIR]: makes the pictures of docs/library.md. Builds the programs of
# examples/guide and examples/consumer in BUILD_DIR (default build/release, configured when
# missing) and runs each headless: the input script examples/guide/NAME.txt when there is
# one, else a script that only takes a snapshot at the program's first wait for a click.
# Writes docs/library/NAME.png.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build/release}")
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
names=()
for source in examples/guide/*.cpp; do names+=("$(basename "$source" .cpp)"); done
cmake --build "$build" -j"$(nproc)" --target consumer "${names[@]/#/guide_}" >/dev/null

out=$(realpath docs/library)
mkdir -p "$out"
guide=$(realpath examples/guide)
for name in "${names[@]}"; do
  script=$guide/$name.txt
  if [ ! -f "$script" ]; then
    script=$(mktemp)
    echo "snapshot $name.png" >"$script"
  fi
  (cd "$out" && BGI_HEADLESS=1 BGI_SCRIPT="$script" "$build/examples/guide/guide_$name")
  [ "$script" = "$guide/$name.txt" ] || rm -f "$script"
done
BGI_HEADLESS=1 "$build/examples/consumer/consumer" --png "$out/consumer.png"
echo "pictures in docs/library: ${names[*]} consumer (.png)"
