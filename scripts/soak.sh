#!/usr/bin/env bash
# soak.sh GAMES [FIRST_SEED]: the random-input soak (tests/soak) for GAMES games, on the
# AddressSanitizer + UndefinedBehaviorSanitizer build in build/asan (configured as
# scripts/test.sh does; only the programs it needs are built), at low priority, one game
# per core at a time. Prints progress, the seed of every failure and the totals;
# "scripts/soak.sh 1 SEED" replays a game. FIRST_SEED defaults to the clock, so that each
# long soak plays new games. SANITIZE=undefined soaks the UndefinedBehaviorSanitizer build
# alone (in build/undefined), without AddressSanitizer's cost. Stopped by Ctrl-C, it ends
# after the games under way with the totals so far, so a long soak can be played in parts
# (each from the seed after the last one played).
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-}
[[ $games =~ ^[1-9][0-9]*$ ]] || { echo "usage: scripts/soak.sh GAMES [FIRST_SEED]" >&2; exit 2; }
seed=${2:-$(date +%s)}
sanitize=${SANITIZE:-address,undefined}
case $sanitize in
  address,undefined) dir=build/asan ;;
  undefined) dir=build/undefined ;;
  *) echo "soak.sh: SANITIZE is address,undefined or undefined" >&2; exit 2 ;;
esac
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE="$sanitize" >/dev/null
nice cmake --build "$dir" -j"$(nproc)" --target sudoku_monkey >/dev/null
exec nice "$dir/tests/soak/sudoku_monkey" --games "$games" --seed "$seed" \
  --progress $((games >= 20 ? games / 20 : 1)) --jobs "$(nproc)"
