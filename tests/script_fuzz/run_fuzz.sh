#!/usr/bin/env bash
# run_fuzz.sh SOURCE_DIR WORK_DIR SECONDS: builds the input-script fuzz target with clang's
# libFuzzer and sanitizers, seeds it with the scripts in corpus/ and runs it for SECONDS.
# Exits non-zero on a crash, a hang (an input that takes over 20 s) or a sanitizer report.
set -euo pipefail
src=$1 work=$2 seconds=$3
source "$src/tests/support/libfuzzer.sh"
here=$src/tests/script_fuzz
mkdir -p "$work"
fuzz_build "$work/script_fuzz" -I"$src/bgi/testing" -I"$src/bgi/include" \
  "$here/script_fuzz.cpp" "$src/bgi/src/script_reader.cpp"
corpus=$work/corpus
rm -rf "$corpus" && mkdir -p "$corpus" && cp "$here"/corpus/* "$corpus"
cd "$work"
fuzz_run ./script_fuzz "$seconds" -dict="$here/script.dict" "$corpus"
