// puzzle_lines.h: puzzles one per line, the format public collections use: 81 characters
// row by row, a digit for a given and '.' or '0' for an empty cell. Blank lines and lines
// starting with '#' hold no puzzle. Cell k is the k-th character.
#pragma once

#include <string>
#include <vector>

#include "sudoku/grid.h"

namespace sudoku {

// What a line holds: a puzzle, nothing (blank or #), or a bad puzzle.
enum class LineKind { Puzzle, Skip, Bad };

// Reads one line (without its '\n'; a trailing '\r' or blanks are ignored) into puzzle;
// for a bad line, why says what is wrong.
LineKind ParsePuzzleLine(const std::string& line, Grid& puzzle, std::string& why);

// Every puzzle of a file of such lines, bad lines left out; empty when it cannot be read.
std::vector<Grid> ReadPuzzleLines(const std::string& path);

}  // namespace sudoku
