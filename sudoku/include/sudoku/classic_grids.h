// classic_grids.h: a few of the hardest published Sudoku grids, well-known facts typed in
// as data (81 characters, '.' empty, in file order). The benchmark times the solver on them
// and the tests prove that each has exactly one solution.
#pragma once

#include <array>

namespace sudoku {

// The grids, each with exactly one solution.
constexpr std::array<const char*, 8> kClassicGrids = {
    // Arto Inkala, 2012
    "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..",
    // AI Escargot
    "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..",
    // Easter Monster
    "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1",
    // Golden Nugget
    ".......39.....1..5..3.5.8....8.9...6.7...2...1..4.......9.8..5..2....6..4..7.....",
    // Platinum Blonde
    ".......12........3..23..4....18....5.6..7.8.......9.....85.....9...4.5..47...6...",
    // three of the "top95" collection of hard grids used in Peter Norvig's solver essay
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
    "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....",
    "6.....8.3.4.7.................5.4.7.3..2.....1.6.......2.....5.....8.6......1....",
};

}  // namespace sudoku
