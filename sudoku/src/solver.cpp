// solver.cpp: runs the build of the search that suits the processor (solver_search.h has
// the method). The check is made once; a processor without the newer instructions gets
// the generic build, so the program runs on any x86-64 and builds on other architectures.
#include "sudoku/solver.h"

#include "solver_builds.h"

namespace sudoku {

#if defined(__x86_64__) && defined(__GNUC__)
bool solver_builds::X86V3Runs() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
}
#endif

namespace {

using Build = int (*)(const uint8_t*, int, uint8_t*, long*);

Build Pick() {
#if defined(__x86_64__) && defined(__GNUC__)
    if (solver_builds::X86V3Runs()) return solver_builds::X86V3;
#endif
    return solver_builds::Generic;
}

// A function-local static: safe to call from other static initializers.
Build TheBuild() {
    static const Build build = Pick();
    return build;
}

}  // namespace

int CountSolutions(const Grid& puzzle, int limit, Grid* solution) {
    return TheBuild()(puzzle.data(), limit, solution ? solution->data() : nullptr, nullptr);
}

int CountSolutionsAndGuesses(const Grid& puzzle, int limit, long* guesses) {
    return TheBuild()(puzzle.data(), limit, nullptr, guesses);
}

}  // namespace sudoku
