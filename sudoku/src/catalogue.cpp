// catalogue.cpp: the catalogue's file names and the check of a catalogue folder.
#include "sudoku/catalogue.h"

#include <vector>

#include "sudoku/grader.h"
#include "sudoku/puzzle_files.h"
#include "sudoku/rules.h"
#include "sudoku/solver.h"

namespace sudoku {

// For example Hard, 3 gives "Hard3.txt", or "Hard3solved.txt" with solution set. The number is not
// checked against 1-4.
std::string PuzzleFileName(Level level, int number, bool solution) {
    return LevelName(level) + std::to_string(number) + (solution ? "solved.txt" : ".txt");
}

namespace {

// What is wrong with a puzzle whose solution file is sound, "" when nothing; grade is set
// once the puzzle is known to have one solution.
std::string CheckPuzzle(const Grid& puzzle, const Grid& solution, Level level,
                        const std::vector<Grid>& others, Technique& grade) {
    // The first failing check is the one reported. Once the givens agree, the sound solution
    // solves this puzzle, so a count of 1 below proves it is the only one.
    std::string error = FindDisagreeingGiven(puzzle, solution);
    if (!error.empty()) return error;
    // The default limit of 2 ends the search at the second solution, so 2 means two or more.
    const int solutions = CountSolutions(puzzle);
    if (solutions != 1) return solutions == 0 ? "has no solution" : "has more than one solution";
    // Only identical grids count as repeats; a rotated or renumbered copy passes.
    for (const Grid& other : others) {
        if (other == puzzle) return "repeats an earlier puzzle of its level";
    }
    grade = Grade(puzzle);
    // Empty for Beyond, so it is tested before it is read, here and in the message.
    const std::optional<Level> at = LevelOf(grade);
    if (at && *at == level) return "";
    return std::string("grade ") + TechniqueName(grade) + " is " +
           (at ? LevelName(*at) : "beyond every level") + ", not " + LevelName(level);
}

}  // namespace

bool CheckCatalogue(const std::string& dir, std::ostream& out) {
    bool good = true;
    for (Level level : kLevels) {
        // Starts afresh for each level, so repeats are looked for within a level only.
        std::vector<Grid> seen;
        for (int number = 1; number <= kPuzzlesPerLevel; ++number) {
            const std::string puzzlePath = dir + "/" + PuzzleFileName(level, number, false);
            const std::string solutionPath = dir + "/" + PuzzleFileName(level, number, true);
            Grid puzzle{}, solution{};
            // Both files are read even if the first fails, so each gets its own line.
            std::string puzzleLine = ReadPuzzleFile(puzzlePath, puzzle);
            std::string solutionLine = ReadSolutionFile(solutionPath, solution);
            // Once false, good stays false, but the loop goes on, so one run reports all 24 files.
            good = good && puzzleLine.empty() && solutionLine.empty();
            // A puzzle that could not be read keeps its own error and skips both branches.
            if (puzzleLine.empty() && !solutionLine.empty()) {
                puzzleLine = puzzlePath + ": not checked further, its solution file is unsound";
            } else if (puzzleLine.empty()) {
                Technique grade = Technique::None;
                const std::string error = CheckPuzzle(puzzle, solution, level, seen, grade);
                int givens = 0;
                for (uint8_t v : puzzle) givens += v != 0;
                puzzleLine =
                    puzzlePath + ": " +
                    (error.empty() ? "ok, " + std::to_string(givens) + " givens, grade " +
                                         TechniqueName(grade) + " (" + LevelName(level) + ")"
                                   : error);
                good = good && error.empty();
                // Stored even when its check failed, so a later copy is still reported.
                seen.push_back(puzzle);
            }
            if (solutionLine.empty()) solutionLine = solutionPath + ": ok";
            out << puzzleLine << '\n' << solutionLine << '\n';
        }
    }
    return good;
}

}  // namespace sudoku
