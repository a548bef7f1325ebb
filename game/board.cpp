// board.cpp: the game's grids, filled from and checked by the Sudoku core.
#include "board.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "sudoku/catalogue.h"
#include "sudoku/puzzle_files.h"
#include "sudoku/rules.h"

namespace game {

int board[9][9];
int solvedboard[9][9];
int helpboard[9][9];

// The parameters hide the globals of the same names, so only the arrays passed in are written.
void Copyboard(int board[][9], const sudoku::Grid& puzzle, int helpboard[][9]) {
    Copysolvedboard(board, puzzle);
    for (int k = 0; k < 81; ++k) helpboard[k / 9][k % 9] = puzzle[k] != 0;
}

void Copysolvedboard(int solvedboard[][9], const sudoku::Grid& solution) {
    // Cell k lands at [k / 9][k % 9]: k = 11 goes to [1][2], screen column 1, row 2, so
    // consecutive cells run down a screen column.
    for (int k = 0; k < 81; ++k) solvedboard[k / 9][k % 9] = solution[k];
}

void Copysolution(int board[][9], int solvedboard[][9]) {
    // The size is spelled out as a type because both parameters are pointers here; sizeof(board)
    // would give a pointer's size.
    std::memcpy(board, solvedboard, sizeof(int[9][9]));
}

bool CheckingValidity(int board[][9], int i, int j) {
    // The player's digits are 0-9, so the core's grid holds them all.
    sudoku::Grid grid;
    for (int k = 0; k < 81; ++k) grid[k] = static_cast<uint8_t>(board[k / 9][k % 9]);
    // i * 9 + j reverses the k / 9, k % 9 split: [2][5] is cell 23.
    return sudoku::UniqueAmongPeers(grid, i * 9 + j);
}

bool LoadPuzzle(sudoku::Level level, int number, const std::string& folder) {
    std::string error;
    if (level < sudoku::Easy || level > sudoku::Hard || number < 1 ||
        number > sudoku::kPuzzlesPerLevel) {
        error = "no catalogue puzzle for level " + std::to_string(level) + ", number " +
                std::to_string(number);
    } else {
        // Reading into locals keeps the game's grids untouched until both files have been
        // accepted.
        sudoku::Grid puzzle, solution;
        error = sudoku::ReadPuzzlePair(folder + sudoku::PuzzleFileName(level, number, false),
                                       folder + sudoku::PuzzleFileName(level, number, true), puzzle,
                                       solution);
        if (error.empty()) {
            Copyboard(board, puzzle, helpboard);
            Copysolvedboard(solvedboard, solution);
            return true;
        }
    }
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

}  // namespace game
