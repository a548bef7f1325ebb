// generator.h: makes puzzles of a given level from a seed, the same pair for the same seed
// on every machine. Depends on the solver (uniqueness) and the grader (level).
#pragma once

#include <cstdint>

#include "sudoku/grader.h"

namespace sudoku {

// SplitMix64: a small generator of our own, so that a seed means the same everywhere.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}  // the sequence of seed
    uint64_t Next();                               // the next number of the sequence
    // Uniform in 0..n-1, without the bias of a plain modulo.
    uint32_t Below(uint32_t n);

private:
    uint64_t state_;
};

// A range of numbers of givens, both ends included.
struct GivensRange {
    int least, most;  // the ends
};
// The number of givens a level's puzzles have.
GivensRange GivensFor(Level level);

// A generated puzzle with its solution and the hardest technique it needs.
struct PuzzlePair {
    Grid puzzle, solution;  // the givens (0 empty) and the completed grid
    Technique grade;        // the hardest technique the grader used
};

// A puzzle with exactly one solution, graded at level, its givens in GivensFor(level) and
// placed in 180-degree rotational symmetry.
PuzzlePair Generate(Level level, uint64_t seed);

}  // namespace sudoku
