// puzzle_files.h: reading and writing puzzle and solution files. A file holds white-space
// separated decimal integers, after a UTF-8 byte-order mark or none; the k-th of the first
// 81 goes to cell k, anything after them is never read. Depends on the grid and the rules.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>

#include "sudoku/grid.h"

namespace sudoku {

// The readers return "" on success, else one line saying what is wrong and where, e.g.
// "line 2, number 10: \"x\" is not an integer"; on failure grid holds partial data.
// A puzzle: 0 for an empty cell, 1-9 a given.
std::string ReadPuzzle(FILE* in, Grid& puzzle);
// A solution: digits 1-9 forming a completed grid that breaks no rule.
std::string ReadSolution(FILE* in, Grid& solution);

// The same from a file, opened and closed here; "" or "<path>: <what is wrong>". grid is
// written only on success.
std::string ReadPuzzleFile(const std::string& path, Grid& puzzle);
std::string ReadSolutionFile(const std::string& path, Grid& solution);  // (see ReadPuzzleFile)
// Both files of a pair, and the givens checked against the solution; the grids are written
// only when all is sound.
std::string ReadPuzzlePair(const std::string& puzzlePath, const std::string& solutionPath,
                           Grid& puzzle, Grid& solution);

// Nine lines of nine numbers: one line per first index, as the game's files are laid out.
void WriteGrid(std::ostream& out, const Grid& grid);

}  // namespace sudoku
