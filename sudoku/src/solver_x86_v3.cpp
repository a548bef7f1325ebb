// solver_x86_v3.cpp: the search for x86-64 processors with AVX2, BMI and POPCNT, where
// counting and finding bits take one instruction each, a digit's row-box and column-band
// patterns are gathered by one bit extraction each (BMI2) and the nine digits of a band
// are read or cleared in one vector operation. The build compiles this file alone with
// those instructions enabled; solver.cpp calls it only on a processor that has them.
#include "solver_builds.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include "solver_search.h"

int sudoku::solver_builds::X86V3(const uint8_t* puzzle, int limit, uint8_t* solution,
                                 long* guesses) {
    return RunSearch(puzzle, limit, solution, guesses);
}
#endif
