// grader.h: the logical solver that grades a puzzle by the hardest technique a person needs
// to solve it without guessing. Depends on the house tables and the levels.
#pragma once

#include <optional>

#include "sudoku/grid.h"
#include "sudoku/houses.h"

namespace sudoku {

// In order of difficulty; the grade of a puzzle is the hardest one its solution needs.
enum class Technique {
    None,  // nothing to do: the grid is full
    FullHouse,
    NakedSingle,
    HiddenSingle,
    Pointing,
    Claiming,
    NakedPair,
    HiddenPair,
    NakedTriple,
    XWing,
    Swordfish,
    HiddenTriple,
    XYWing,
    XYZWing,
    Beyond,  // none of the above makes progress: it needs chains or guessing
};

const char* TechniqueName(Technique technique);  // e.g. "naked pair", as the tool prints it
// The level whose puzzles need this technique at most; none for Beyond.
std::optional<Level> LevelOf(Technique technique);

// Solves as a person would, one deduction at a time, keeping every empty cell's candidates.
class LogicalSolver {
public:
    explicit LogicalSolver(const Grid& puzzle);  // the puzzle's givens and their candidates
    // Makes one deduction with the easiest technique that has one and returns that technique;
    // None when the grid is full, Beyond when no technique applies.
    Technique Step();
    const Grid& Values() const { return value_; }          // the grid as far as it is solved
    uint16_t Candidates(int k) const { return cand_[k]; }  // cell k's candidate mask; 0 once filled

private:
    void Place(int k, int digit);
    bool Remove(int k, uint16_t digits);
    bool RemoveFrom(const uint8_t* cells, int n, uint16_t digits);
    bool FullHouse();
    bool NakedSingle();
    bool HiddenSingle();
    bool Pointing();
    bool Claiming();
    bool NakedSubset(int size);
    bool HiddenSubset(int size);
    bool Fish(int size);
    bool XYWing();
    bool XYZWing();
    uint16_t Positions(int house, int digit) const;

    const Houses& h_;
    Grid value_;
    uint16_t cand_[81];    // candidates of each empty cell; 0 once filled
    uint16_t placed_[27];  // digits already in each house
};

// The hardest technique the logical solver uses to fill the whole grid.
Technique Grade(const Grid& puzzle);

}  // namespace sudoku
