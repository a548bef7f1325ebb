#!/usr/bin/env bash
# run_fuzz.sh SOURCE_DIR WORK_DIR SECONDS: builds the puzzle-file fuzz target with clang's
# libFuzzer and sanitizers, seeds it with the shipped catalogue and runs it for SECONDS.
# Exits non-zero on a crash, a hang (an input that takes over 20 s) or a sanitizer report.
set -euo pipefail
src=$1 work=$2 seconds=$3
source "$src/tests/support/libfuzzer.sh"
mkdir -p "$work"
fuzz_build "$work/board_fuzz" -I"$src/sudoku/include" "$src/tests/board_fuzz/board_fuzz.cpp" \
  "$src"/sudoku/src/{puzzle_files,rules,houses}.cpp
corpus=$work/corpus
rm -rf "$corpus" && mkdir -p "$corpus"
for puzzle in "$src"/puzzles/*[0-9].txt; do
  name=$(basename "$puzzle" .txt)
  { cat "$puzzle"; printf '|'; cat "$src/puzzles/${name}solved.txt"; } > "$corpus/$name"
done
cd "$work"
fuzz_run ./board_fuzz "$seconds" "$corpus"
