// board.h: the game's grids and the grid operations the screens call. The rules and the
// puzzle files are the Sudoku core's; this is the game's view of them as 9 x 9 ints.
#pragma once

#include <string>

#include "sudoku/grid.h"

namespace game {

// Cell [i][j] is drawn in screen column i and screen row j.
extern int board[9][9];        // the working grid: 0 empty, 1-9 a digit
extern int solvedboard[9][9];  // the solution of the loaded puzzle
extern int helpboard[9][9];    // 1: fixed cell (a given or a hint), 0: free

// Puts a puzzle into board and flags every given as fixed in helpboard.
void Copyboard(int board[][9], const sudoku::Grid& puzzle, int helpboard[][9]);
// Puts a solution into solvedboard.
void Copysolvedboard(int solvedboard[][9], const sudoku::Grid& solution);
// Writes the whole solution into board; helpboard is not changed.
void Copysolution(int board[][9], int solvedboard[][9]);
// True when no peer of [i][j] (same column, row or box) holds the same value.
bool CheckingValidity(int board[][9], int i, int j);

// Loads the catalogue pair of level and number (1-4) from folder ("" for the working
// directory, else ending in a slash), e.g. "Medium2.txt" and "Medium2solved.txt", into
// board, solvedboard and helpboard. On failure prints one line on standard error naming
// the file and what is wrong, leaves the grids as they were, and returns false.
bool LoadPuzzle(sudoku::Level level, int number, const std::string& folder = "");

}  // namespace game
