// main.cpp: sudoku-puzzles, the command line that checks, solves, grades and generates the
// game's puzzle files. Depends on the Sudoku core only.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "sudoku/catalogue.h"
#include "sudoku/generator.h"
#include "sudoku/puzzle_files.h"
#include "sudoku/solver.h"

namespace {

using namespace sudoku;

const char kUsage[] =
    "usage: sudoku-puzzles check DIR\n"
    "       sudoku-puzzles solve FILE\n"
    "       sudoku-puzzles grade FILE\n"
    "       sudoku-puzzles generate --level Easy|Medium|Hard --seed N [--out PREFIX]\n";

int Usage() {
    std::cerr << kUsage;
    return 2;
}

// Reads a puzzle file and proves it has exactly one solution; false after saying why not.
bool ReadUnique(const std::string& path, Grid& puzzle, Grid& solution) {
    const std::string error = ReadPuzzleFile(path, puzzle);
    if (!error.empty()) {
        std::cerr << error << '\n';
        return false;
    }
    const int solutions = CountSolutions(puzzle, 2, &solution);
    if (solutions == 1) return true;
    std::cerr << path << (solutions == 0 ? ": no solution\n" : ": more than one solution\n");
    return false;
}

int Solve(const std::string& path) {
    Grid puzzle{}, solution{};
    if (!ReadUnique(path, puzzle, solution)) return 1;
    WriteGrid(std::cout, solution);
    return 0;
}

int GradeFile(const std::string& path) {
    Grid puzzle{}, solution{};
    if (!ReadUnique(path, puzzle, solution)) return 1;
    const Technique grade = Grade(puzzle);
    const std::optional<Level> level = LevelOf(grade);
    std::cout << TechniqueName(grade) << (level ? std::string(" (") + LevelName(*level) + ")" : "")
              << '\n';
    return level ? 0 : 1;
}

int GenerateCommand(int argc, char** argv) {
    std::string levelText, seedText, prefix;
    for (int a = 2; a + 1 < argc; a += 2) {
        const std::string option = argv[a];
        if (option == "--level")
            levelText = argv[a + 1];
        else if (option == "--seed")
            seedText = argv[a + 1];
        else if (option == "--out")
            prefix = argv[a + 1];
        else
            return Usage();
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long long seed = std::strtoull(seedText.c_str(), &end, 10);
    const std::optional<Level> level = ParseLevel(levelText);
    if (argc % 2 != 0 || !level || seedText.empty() || *end != '\0' || errno != 0 ||
        seedText[0] == '-') {
        return Usage();
    }
    const PuzzlePair pair = Generate(*level, seed);
    if (prefix.empty()) {
        WriteGrid(std::cout, pair.puzzle);
        std::cout << '\n';
        WriteGrid(std::cout, pair.solution);
        return 0;
    }
    for (bool solution : {false, true}) {
        const std::string path = prefix + (solution ? "solved.txt" : ".txt");
        std::ofstream out(path);
        WriteGrid(out, solution ? pair.solution : pair.puzzle);
        if (!out.flush()) {
            std::cerr << path << ": cannot write\n";
            return 1;
        }
    }
    int givens = 0;
    for (uint8_t v : pair.puzzle) givens += v != 0;
    std::cout << prefix << ".txt: " << givens << " givens, grade " << TechniqueName(pair.grade)
              << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "generate") return GenerateCommand(argc, argv);
    if (argc != 3) return Usage();
    if (command == "check") return CheckCatalogue(argv[2], std::cout) ? 0 : 1;
    if (command == "solve") return Solve(argv[2]);
    if (command == "grade") return GradeFile(argv[2]);
    return Usage();
}
