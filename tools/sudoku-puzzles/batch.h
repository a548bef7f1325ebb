// batch.h: solving a whole collection of one-line puzzles (sudoku/puzzle_lines.h) on
// several threads, for `sudoku-puzzles solve --lines`.
#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace batch {

struct Options {
    std::string name;  // of the input, for messages
    int jobs = 1;      // threads that solve
    bool progress = false;
};

// Writes one line per puzzle line of in, in input order: the solution as 81 digits, or
// "none", "several" (more than one solution) or "bad" (the line is no puzzle; err says
// why, with its line number). Blank lines and '#' comments give nothing. Ends with a
// one-line summary on err; with progress, a bar on err while it runs. False when a line
// was bad.
bool SolveLines(std::istream& in, std::ostream& out, std::ostream& err, const Options& options);

}  // namespace batch
