// puzzle_files.h: puzzle and solution files as the tool reads and writes them, through the
// game's own strict reader, and the check of a whole catalogue folder.
#pragma once

#include <ostream>
#include <string>

#include "houses.h"

// Read a puzzle file (0-9) or a solution file (a valid completed grid) at path; "" or
// "<path>: <what is wrong>".
std::string ReadPuzzleFile(const std::string& path, Cells& puzzle);
std::string ReadSolutionFile(const std::string& path, Cells& solution);
// Nine lines of nine numbers: one line per first index, as the game's files are laid out.
void WriteGrid(std::ostream& out, const Cells& grid);

// Checks the twelve pairs of the catalogue in dir: format, a valid solution that the givens
// agree with, exactly one solution, the grade of the level, four different puzzles per
// level. Writes one line per file; true when all is well.
bool CheckCatalogue(const std::string& dir, std::ostream& out);
