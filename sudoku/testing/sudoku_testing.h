// sudoku_testing.h: the one door for the Sudoku core's own tests into its insides: the
// builds of the solver's search, one per instruction set (solver_builds.h), so that a test
// can run each build and not only the one this processor picks. Tests include this,
// linking the target sudoku_testing, instead of reaching into sudoku/src; it is not
// installed, and nothing but tests may include it.
#pragma once

#include "../src/solver_builds.h"
