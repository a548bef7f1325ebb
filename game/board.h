// board.h: the game's grids, the Sudoku rule check and the puzzle files. No graphics: the
// rules and the loader are testable, and reusable by the puzzle tool, without a window.
#pragma once

#include <cstdio>

// Cell [i][j] is drawn in screen column i and screen row j.
extern int board[9][9];        // the working grid: 0 empty, 1-9 a digit
extern int solvedboard[9][9];  // the solution of the loaded puzzle
extern int helpboard[9][9];    // 1: fixed cell (a given or a hint), 0: free
extern FILE* fpin;             // the file being read, only while one is open

enum Level { Easy, Medium, Hard };

void Copyboard(int board[][9], FILE* fpin, int helpboard[][9]);
void Copysolvedboard(int solvedboard[][9], FILE* fpin);
void Copysolution(int board[][9], int solvedboard[][9]);
// True when no peer of [i][j] (same column, row or box) holds the same value.
bool CheckingValidity(int board[][9], int i, int j);
// Loads the catalogue pair of level and number (1-4) from the working directory, e.g.
// "Medium2.txt" and "Medium2solved.txt". On failure prints one line on standard error
// naming the file and what is wrong, and returns false.
bool LoadPuzzle(Level level, int number);
