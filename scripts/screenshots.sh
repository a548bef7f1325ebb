#!/usr/bin/env bash
# screenshots.sh [SUDOKU]: makes the game's screenshots in docs/ from one headless game of
# Easy 1 from puzzles/: start.png, level.png, number.png, game.png (a game in progress with
# a selected cell), verify.png (a cell flashing red) and answer.png. SUDOKU defaults to
# build/release/game/sudokan, which is built first when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
sudoku=${1:-build/release/game/sudokan}
[ -x "$sudoku" ] || scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release --target sudokan
sudoku=$(realpath "$sudoku")
docs=$(realpath docs)
script=$(mktemp)
trap 'rm -f "$script"' EXIT

# The moves come from the pair itself: cell k of a file is [k / 9][k % 9], centred at
# (20 + 40 i, 20 + 40 j); palette digit d is centred at (380, 40 d + 20).
awk -v docs="$docs" '
  function cell(k) { return "click " 20 + 40 * int(k / 9) " " 20 + 40 * (k % 9) }
  function digit(d) { return "click 380 " 40 * d + 20 }
  FNR == 1 { file++ }
  { for (f = 1; f <= NF; f++) if (file == 1) p[n1++] = $f; else s[n2++] = $f }
  END {
    for (k = 0; k < 81; k++) if (p[k] == 0) empty[ne++] = k
    # A wrong digit for the 4th empty cell: a given of its own screen column.
    w = empty[3]
    for (k = 9 * int(w / 9); k < 9 * int(w / 9) + 9; k++) if (p[k] != 0) { wrong = p[k]; break }
    print "snapshot " docs "/start.png"
    print "click 90 400";  print "snapshot " docs "/level.png"
    print "click 180 250"; print "snapshot " docs "/number.png"
    print "click 40 300"
    for (e = 0; e < 3; e++) { print cell(empty[e]); print digit(s[empty[e]]) }
    print cell(w); print digit(wrong)
    print cell(empty[4]); print "snapshot " docs "/game.png"
    print "click 390 620"
    print "click 180 400"; print cell(w); print "snapshot " docs "/verify.png"
    print "click 180 440"; print cell(empty[5])
    print "click 180 610"; print "snapshot " docs "/answer.png"
  }' puzzles/Easy1.txt puzzles/Easy1solved.txt > "$script"

(cd puzzles && BGI_HEADLESS=1 BGI_SCRIPT="$script" "$sudoku")
echo "screenshots in $docs: start level number game verify answer (.png)"
