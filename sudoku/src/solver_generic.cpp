// solver_generic.cpp: the search for any processor the compiler targets.
#include "solver_builds.h"
#include "solver_search.h"

int sudoku::solver_builds::Generic(const uint8_t* puzzle, int limit, uint8_t* solution,
                                   long* guesses) {
    return RunSearch(puzzle, limit, solution, guesses);
}
