// solver.h: the fast exhaustive solver, used to prove that a puzzle has exactly one
// solution. Per-digit bitboard candidates, naked and hidden singles, locked candidates,
// fewest-candidates branching.
#pragma once

#include "sudoku/grid.h"

namespace sudoku {

// Counts the solutions of puzzle, stopping at limit; stores the first one found in
// *solution when it is not null. Givens that break a rule give 0.
int CountSolutions(const Grid& puzzle, int limit = 2, Grid* solution = nullptr);

// The same search counting its guesses (branch points, one per cell guessed in), added to
// *guesses: for the benchmark; CountSolutions does not pay for the count.
int CountSolutionsAndGuesses(const Grid& puzzle, int limit, long* guesses);

}  // namespace sudoku
