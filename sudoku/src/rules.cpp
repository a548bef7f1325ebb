// rules.cpp: the rule check of one cell and of whole grids, over the house tables.
#include "sudoku/rules.h"

#include <algorithm>
#include <iterator>

#include "sudoku/houses.h"

namespace sudoku {

bool UniqueAmongPeers(const Grid& grid, int k) {
    for (int p : TheHouses().peers[k]) {
        if (grid[p] == grid[k]) return false;
    }
    return true;
}

std::string CellName(int k) {
    return "cell [" + std::to_string(k / 9) + "][" + std::to_string(k % 9) + "]";
}

std::string FindRepeatedDigit(const Grid& grid) {
    for (const auto& house : TheHouses().cells) {
        int firstCell[10];  // the first cell of the house that holds each digit, or -1
        std::fill(std::begin(firstCell), std::end(firstCell), -1);
        for (int k : house) {
            int& first = firstCell[grid[k]];
            if (first >= 0) {
                return "digit " + std::to_string(grid[k]) + " repeats in " + CellName(first) +
                       " and " + CellName(k);
            }
            first = k;
        }
    }
    return "";
}

std::string FindDisagreeingGiven(const Grid& puzzle, const Grid& solution) {
    for (int k = 0; k < 81; ++k) {
        if (puzzle[k] != 0 && puzzle[k] != solution[k]) {
            return "given " + std::to_string(puzzle[k]) + " in " + CellName(k) +
                   " disagrees with the solution's " + std::to_string(solution[k]);
        }
    }
    return "";
}

}  // namespace sudoku
