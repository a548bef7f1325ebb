// puzzle_lines.cpp: the one-puzzle-per-line format.
#include "sudoku/puzzle_lines.h"

#include <fstream>

namespace sudoku {

// why is set only for Bad, and a bad character leaves puzzle with the cells before it already
// overwritten.
LineKind ParsePuzzleLine(const std::string& line, Grid& puzzle, std::string& why) {
    size_t end = line.size();
    while (end > 0 && (line[end - 1] == '\r' || line[end - 1] == ' ' || line[end - 1] == '\t'))
        --end;
    // Only trailing blanks were trimmed, so a leading space counts towards the 81 and hides a '#'.
    if (end == 0 || line[0] == '#') return LineKind::Skip;
    if (end != 81) {
        why = std::to_string(end) + " characters, 81 needed";
        return LineKind::Bad;
    }
    for (int k = 0; k < 81; ++k) {
        const char c = line[k];
        if (c != '.' && (c < '0' || c > '9')) {
            why = "character " + std::to_string(k + 1) + " is '" + c + "', not a digit or '.'";
            return LineKind::Bad;
        }
        puzzle[k] = c == '.' ? 0 : static_cast<uint8_t>(c - '0');
    }
    return LineKind::Puzzle;
}

// Skipped and bad lines are dropped without a message, and a file that cannot be opened gives an
// empty list.
std::vector<Grid> ReadPuzzleLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<Grid> puzzles;
    std::string line, why;
    Grid puzzle{};
    while (std::getline(in, line)) {
        if (ParsePuzzleLine(line, puzzle, why) == LineKind::Puzzle) puzzles.push_back(puzzle);
    }
    return puzzles;
}

}  // namespace sudoku
