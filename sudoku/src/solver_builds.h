// solver_builds.h: the search compiled once per instruction set; solver.cpp picks the one
// the processor runs. Each fills solution (81 digits) when not null and, when guesses is
// not null, adds the branch points it met (cells it guessed in) to it.
#pragma once

#include <cstdint>

namespace sudoku::solver_builds {

int Generic(const uint8_t* puzzle, int limit, uint8_t* solution, long* guesses);
#if defined(__x86_64__) && defined(__GNUC__)
// AVX2, BMI1, BMI2 and POPCNT.
int X86V3(const uint8_t* puzzle, int limit, uint8_t* solution, long* guesses);
// True when this processor has them.
bool X86V3Runs();
#endif

}  // namespace sudoku::solver_builds
