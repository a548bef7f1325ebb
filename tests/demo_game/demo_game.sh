#!/bin/sh
# demo_game.sh SUDOKU SOURCE_DIR WORK_DIR: plays scripts/demo-game.txt in puzzles/ with a
# snapshot added at its end, and compares that with docs/answer.png byte for byte.
set -eu
sudoku=$1 src=$2 work=$3
script=$work/demo-game-end.txt
{ cat "$src/scripts/demo-game.txt"; echo "snapshot $work/demo-game-end.png"; } >"$script"
rm -f "$work/demo-game-end.png"
(cd "$src/puzzles" && BGI_HEADLESS=1 BGI_SCRIPT="$script" "$sudoku")
cmp "$work/demo-game-end.png" "$src/docs/answer.png" ||
    { echo "the demo game does not end on the screen of docs/answer.png" >&2; exit 1; }
