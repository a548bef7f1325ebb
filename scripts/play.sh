#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds in Release and starts the game in the puzzles folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=OFF
cd puzzles
exec ../build/release/game/sudoku
