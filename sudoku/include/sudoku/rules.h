// rules.h: the Sudoku rules as the game checks them and as the file reader enforces them.
// Depends on the grid and the house tables.
#pragma once

#include <string>

#include "sudoku/grid.h"

namespace sudoku {

// True when no peer of cell k (same first index, second index or box) holds the same
// value. Plain equality: an empty cell fails while any of its peers is empty too.
bool UniqueAmongPeers(const Grid& grid, int k);

// The cell of the game's grids, as messages name it: "cell [i][j]".
std::string CellName(int k);

// "" when no house of grid holds a digit twice; else which digit and the two cells.
std::string FindRepeatedDigit(const Grid& grid);
// "" when every given of puzzle equals the solution's digit in that cell.
std::string FindDisagreeingGiven(const Grid& puzzle, const Grid& solution);

}  // namespace sudoku
