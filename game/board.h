// board.h: the game's grids, the Sudoku rule check and the puzzle files. No graphics: the
// rules and the loader are testable, and reusable by the puzzle tool, without a window.
#pragma once

#include <cstdio>
#include <string>

// Cell [i][j] is drawn in screen column i and screen row j.
extern int board[9][9];        // the working grid: 0 empty, 1-9 a digit
extern int solvedboard[9][9];  // the solution of the loaded puzzle
extern int helpboard[9][9];    // 1: fixed cell (a given or a hint), 0: free
extern FILE* fpin;             // the file being read, only while one is open

enum Level { Easy, Medium, Hard };

// --- Puzzle files ---------------------------------------------------------------------
// A file holds white-space separated decimal integers; the k-th of the first 81 goes to
// cell [k / 9][k % 9], anything after them is never read. The readers return "" on success,
// else one line saying what is wrong and where, e.g. "line 2: token 10 "x" is not an
// integer"; on failure the grids they were given hold partial data.

// Reads the first 81 integers of in, whatever their values.
std::string ReadGrid(FILE* in, int grid[][9]);
// Reads a puzzle file (0 empty, 1-9 a given) and flags every given as fixed in helpboard.
std::string Copyboard(int board[][9], FILE* fpin, int helpboard[][9]);
// Reads a solution file: digits 1-9 forming a completed grid that breaks no rule.
std::string Copysolvedboard(int solvedboard[][9], FILE* fpin);
// "" when every given of puzzle equals the solution's digit in that cell.
std::string CheckGivens(const int puzzle[][9], const int solution[][9]);

// The catalogue's file name for a level and number (1-4), e.g. "Medium2solved.txt".
std::string PuzzleFileName(Level level, int number, bool solution);
// Reads and checks a puzzle file and its solution file into the three grids, which are
// written only when both files are sound. Returns "" or "<file>: <what is wrong>".
std::string ReadPuzzlePair(const std::string& puzzleFile, const std::string& solutionFile,
                           int board[][9], int solvedboard[][9], int helpboard[][9]);

// --- Game operations --------------------------------------------------------------------
void Copysolution(int board[][9], int solvedboard[][9]);
// True when no peer of [i][j] (same column, row or box) holds the same value.
bool CheckingValidity(int board[][9], int i, int j);
// Loads the catalogue pair of level and number (1-4) from the working directory, e.g.
// "Medium2.txt" and "Medium2solved.txt", into board, solvedboard and helpboard. On failure
// prints one line on standard error naming the file and what is wrong, leaves the grids
// as they were, and returns false.
bool LoadPuzzle(Level level, int number);
