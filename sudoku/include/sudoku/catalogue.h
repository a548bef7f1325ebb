// catalogue.h: the game's twelve puzzle pairs, four per level, by file name, and the check
// of a whole catalogue folder. Depends on the file reader, the solver and the grader.
#pragma once

#include <ostream>
#include <string>

#include "sudoku/grid.h"

namespace sudoku {

constexpr int kPuzzlesPerLevel = 4;  // numbered 1-4

// The catalogue's file name for a level and number (1-4), e.g. "Medium2solved.txt".
std::string PuzzleFileName(Level level, int number, bool solution);

// Checks the twelve pairs of the catalogue in dir: format, a valid solution that the givens
// agree with, exactly one solution, the grade of the level, four different puzzles per
// level. Writes one line per file; true when all is well.
bool CheckCatalogue(const std::string& dir, std::ostream& out);

}  // namespace sudoku
