#!/usr/bin/env bash
# run_fuzz.sh SOURCE_DIR WORK_DIR SECONDS: builds the puzzle-file fuzz target with clang's
# libFuzzer and sanitizers, seeds it with the shipped catalogue and runs it for SECONDS.
# Exits non-zero on a crash, a hang (an input that takes over 5 s) or a sanitizer report.
set -euo pipefail
src=$1 work=$2 seconds=$3
mkdir -p "$work"
clang++-14 -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I"$src/game" "$src/tests/board_fuzz/board_fuzz.cpp" "$src/game/board.cpp" -o "$work/board_fuzz"
corpus=$work/corpus
rm -rf "$corpus" && mkdir -p "$corpus"
for puzzle in "$src"/puzzles/*[0-9].txt; do
  name=$(basename "$puzzle" .txt)
  { cat "$puzzle"; printf '|'; cat "$src/puzzles/${name}solved.txt"; } > "$corpus/$name"
done
cd "$work"
exec ./board_fuzz -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
  -print_final_stats=1 "$corpus"
