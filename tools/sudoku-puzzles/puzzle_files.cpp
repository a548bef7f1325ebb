// puzzle_files.cpp: reading and writing grids, and the catalogue check. Depends on the
// board model (the reader), the solver and the grader.
#include "puzzle_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "board.h"
#include "grader.h"
#include "solver.h"

namespace {

// Opens the file, lets read fill a 9 by 9 array and copies that into cells. read returns "" on
// success or a message, which gets the path put in front. cells is written only after read has
// succeeded, so on failure the caller's grid keeps its contents.
template <typename Read>
std::string ReadGridFile(const std::string& path, Cells& cells, Read read) {
    FILE* in = std::fopen(path.c_str(), "r");
    if (in == nullptr) return path + ": cannot open (" + std::strerror(errno) + ")";
    int grid[9][9];
    const std::string error = read(grid, in);
    // Closed before the error is looked at, so that both ways out release the file.
    std::fclose(in);
    if (!error.empty()) return path + ": " + error;
    // Cells run row by row: k = 40 is row 40 / 9 = 4, column 40 % 9 = 4.
    for (int k = 0; k < 81; ++k) cells[k] = static_cast<uint8_t>(grid[k / 9][k % 9]);
    return "";
}

}  // namespace

std::string ReadPuzzleFile(const std::string& path, Cells& puzzle) {
    return ReadGridFile(path, puzzle, [](int grid[][9], FILE* in) {
        // Copyboard also fills an array of its own besides the grid; it is not needed here and is
        // dropped.
        int fixed[9][9];
        return Copyboard(grid, in, fixed);
    });
}

std::string ReadSolutionFile(const std::string& path, Cells& solution) {
    return ReadGridFile(path, solution,
                        [](int grid[][9], FILE* in) { return Copysolvedboard(grid, in); });
}

void WriteGrid(std::ostream& out, const Cells& grid) {
    // A uint8_t would be printed as a character, so each cell is converted to int first. Every
    // ninth cell ends its row with a line break, the others are followed by a blank.
    for (int k = 0; k < 81; ++k) out << int{grid[k]} << (k % 9 == 8 ? '\n' : ' ');
}

namespace {

// Indexed by Level, so the order has to match the values of that enum.
const char* const kLevelNames[] = {"Easy", "Medium", "Hard"};

// What is wrong with a puzzle whose solution file is sound, "" when nothing; grade is set
// once the puzzle is known to have one solution.
std::string CheckPuzzle(const Cells& puzzle, const Cells& solution, Level level,
                        const std::vector<Cells>& others, Technique& grade) {
    int p[9][9], s[9][9];
    for (int k = 0; k < 81; ++k) p[k / 9][k % 9] = puzzle[k], s[k / 9][k % 9] = solution[k];
    const std::string error = CheckGivens(p, s);
    if (!error.empty()) return error;
    const int solutions = CountSolutions(puzzle);
    if (solutions != 1) return solutions == 0 ? "has no solution" : "has more than one solution";
    // others holds the earlier puzzles of the same level, and only an exact match in all cells
    // counts as a repeat.
    for (const Cells& other : others) {
        if (other == puzzle) return "repeats an earlier puzzle of its level";
    }
    grade = Grade(puzzle);
    // No value means that the technique fits no level, which the message below reports as "beyond
    // every level".
    const std::optional<Level> at = LevelOf(grade);
    if (at && *at == level) return "";
    return std::string("grade ") + TechniqueName(grade) + " is " +
           (at ? kLevelNames[*at] : "beyond every level") + ", not " + kLevelNames[level];
}

}  // namespace

// A fault does not stop the loop: each pair still gets its two lines, and good stays false from
// the first fault on.
bool CheckCatalogue(const std::string& dir, std::ostream& out) {
    bool good = true;
    for (Level level : {Easy, Medium, Hard}) {
        // Started anew for each level, so repeats are sought within one level only.
        std::vector<Cells> seen;
        for (int number = 1; number <= 4; ++number) {
            const std::string puzzlePath = dir + "/" + PuzzleFileName(level, number, false);
            const std::string solutionPath = dir + "/" + PuzzleFileName(level, number, true);
            Cells puzzle{}, solution{};
            std::string puzzleLine = ReadPuzzleFile(puzzlePath, puzzle);
            std::string solutionLine = ReadSolutionFile(solutionPath, solution);
            good = good && puzzleLine.empty() && solutionLine.empty();
            if (puzzleLine.empty() && !solutionLine.empty()) {
                // Without a sound solution there is nothing to compare the givens with, so the
                // puzzle is neither solved nor graded.
                puzzleLine = puzzlePath + ": not checked further, its solution file is unsound";
            } else if (puzzleLine.empty()) {
                // A placeholder: grade is printed only when CheckPuzzle returns no error, and by
                // then it has been set.
                Technique grade = Technique::None;
                const std::string error = CheckPuzzle(puzzle, solution, level, seen, grade);
                int givens = 0;
                for (uint8_t v : puzzle) givens += v != 0;
                puzzleLine =
                    puzzlePath + ": " +
                    (error.empty() ? "ok, " + std::to_string(givens) + " givens, grade " +
                                         TechniqueName(grade) + " (" + kLevelNames[level] + ")"
                                   : error);
                good = good && error.empty();
                // Added even when its check failed, so that a later copy of a faulty puzzle is
                // compared with it too.
                seen.push_back(puzzle);
            }
            if (solutionLine.empty()) solutionLine = solutionPath + ": ok";
            out << puzzleLine << '\n' << solutionLine << '\n';
        }
    }
    return good;
}
