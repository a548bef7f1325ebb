#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds the game alone in Release and starts it in the
# puzzles folder. The environment passes through to the game, so that
#   BGI_HEADLESS=1 BGI_SCRIPT=scripts/demo-game.txt ./scripts/play.sh
# plays a scripted game without a window.
set -euo pipefail
[ -z "${BGI_SCRIPT:-}" ] || export BGI_SCRIPT=$(realpath "$BGI_SCRIPT")
cd "$(dirname "$0")/.."
scripts/deps.sh
# A first configure leaves the tests out (they need GoogleTest); a folder configured
# before, e.g. by test.sh, keeps its settings.
options=(-DCMAKE_BUILD_TYPE=Release)
grep -qs '^BUILD_TESTING:' build/release/CMakeCache.txt || options+=(-DBUILD_TESTING=OFF)
scripts/build.sh build/release "${options[@]}" --target sudokan
cd puzzles
exec ../build/release/game/sudokan
