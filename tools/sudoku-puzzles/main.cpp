// main.cpp: sudoku-puzzles, the command line that checks, solves, grades and generates the
// game's puzzle files. Depends on the Sudoku core only.
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "batch.h"
#include "sudoku/catalogue.h"
#include "sudoku/generator.h"
#include "sudoku/puzzle_files.h"
#include "sudoku/solver.h"

namespace {

using namespace sudoku;

// Printed on standard output for --help and on standard error by Refuse, after the line that names
// the mistake.
const char kUsage[] =
    "usage: sudoku-puzzles check DIR\n"
    "       sudoku-puzzles solve FILE\n"
    "       sudoku-puzzles solve --lines FILE|- [--jobs N]\n"
    "       sudoku-puzzles grade FILE\n"
    "       sudoku-puzzles generate --level Easy|Medium|Hard --seed N [--out PREFIX]\n"
    "       sudoku-puzzles --help | --version\n"
    "check: checks the twelve puzzle pairs of the game's catalogue in DIR (Easy1.txt and\n"
    "  Easy1solved.txt ... Hard4.txt and Hard4solved.txt), one line per file.\n"
    "solve: prints the solution of a puzzle file in the file format. With --lines, solves\n"
    "  one puzzle per line of FILE or standard input (81 characters, '.' or '0' empty;\n"
    "  blank and '#' lines skipped) on N threads (default: every core): one line each, in\n"
    "  order, the solution or none, several or bad; a summary and progress on stderr.\n"
    "grade: prints the hardest technique the puzzle needs and its level.\n"
    "generate: makes a puzzle of the level from the seed N (0 or more; the same pair on\n"
    "  every machine): prints it, an empty line and its solution, or with --out writes\n"
    "  PREFIX.txt and PREFIXsolved.txt.\n"
    "Exit status: 0 when all went well, 1 when a file fails its check or a puzzle has no\n"
    "single solution or level (with --lines: when a line is bad), 2 for a wrong command\n"
    "line.\n";

// A wrong command line: one line saying what is wrong, then the usage; status 2.
int Refuse(const std::string& what) {
    std::cerr << "sudoku-puzzles: " << what << '\n' << kUsage;
    return 2;
}

std::string Quoted(const std::string& text) { return '"' + text + '"'; }

// Reads a puzzle file and proves it has exactly one solution; false after saying why not.
bool ReadUnique(const std::string& path, Grid& puzzle, Grid& solution) {
    // The message already begins with the path, so it is printed as it stands, while the two
    // messages below add the path themselves.
    const std::string error = ReadPuzzleFile(path, puzzle);
    if (!error.empty()) {
        std::cerr << error << '\n';
        return false;
    }
    // Counting up to 2 is enough to prove or disprove that the solution is unique. Only a count of
    // 1 lets the callers use solution.
    const int solutions = CountSolutions(puzzle, 2, &solution);
    if (solutions == 1) return true;
    std::cerr << path << (solutions == 0 ? ": no solution\n" : ": more than one solution\n");
    return false;
}

// ReadUnique has already said what is wrong when it fails, so only the exit status is left to
// return. Nothing reaches standard output in that case.
int Solve(const std::string& path) {
    Grid puzzle{}, solution{};
    if (!ReadUnique(path, puzzle, solution)) return 1;
    WriteGrid(std::cout, solution);
    return 0;
}

int GradeFile(const std::string& path) {
    Grid puzzle{}, solution{};
    if (!ReadUnique(path, puzzle, solution)) return 1;
    // Grading comes after the proof of a single solution, so Grade never gets a puzzle with none
    // or several.
    const Technique grade = Grade(puzzle);
    const std::optional<Level> level = LevelOf(grade);
    std::cout << TechniqueName(grade) << (level ? std::string(" (") + LevelName(*level) + ")" : "")
              << '\n';
    // A technique that belongs to no level is still printed, without the brackets, but the exit
    // status is 1.
    return level ? 0 : 1;
}

// A seed is decimal digits only, within unsigned long long.
bool ParseSeed(const std::string& text, unsigned long long& seed) {
    // The characters are checked first because strtoull accepts leading blanks and a sign: "-1"
    // would turn into the largest value without any error.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno when the number is too large but does not clear it on success, so a
    // value left by an earlier call would look like an overflow.
    errno = 0;
    seed = std::strtoull(text.c_str(), nullptr, 10);
    return errno == 0;
}

// Every argument is checked before Generate runs, so a wrong command line ends with status 2
// before a file is opened.
int GenerateCommand(int argc, char** argv) {
    // given tells a missing option from one with an empty value, which --out "" needs. The three
    // references below pick entries by index, so they depend on the order of this table.
    struct Option {
        const char* name;
        std::string value;
        bool given;
    } options[] = {{"--level", "", false}, {"--seed", "", false}, {"--out", "", false}};
    const Option& levelOption = options[0];
    const Option& seedOption = options[1];
    const Option& outOption = options[2];
    // Options come as pairs of name and value from argv[2] on, in any order. When one is repeated,
    // the last value counts.
    for (int a = 2; a < argc; a += 2) {
        Option* option = nullptr;
        for (Option& o : options)
            if (argv[a] == std::string(o.name)) option = &o;
        if (!option) return Refuse(std::string("generate: unknown option ") + Quoted(argv[a]));
        // Only a name at the very end lacks a value; any other following word is taken as it is.
        // In "--seed --out x" the seed becomes "--out", and x is then refused as an unknown
        // option.
        if (a + 1 == argc) return Refuse(std::string("generate: ") + argv[a] + " needs a value");
        option->value = argv[a + 1];
        option->given = true;
    }
    for (const Option* o : {&levelOption, &seedOption})
        if (!o->given) return Refuse(std::string("generate: ") + o->name + " is missing");
    const std::optional<Level> level = ParseLevel(levelOption.value);
    if (!level)
        return Refuse("generate: --level " + Quoted(levelOption.value) +
                      " is not Easy, Medium or Hard");
    unsigned long long seed = 0;
    if (!ParseSeed(seedOption.value, seed))
        return Refuse("generate: --seed " + Quoted(seedOption.value) +
                      " is not a whole number from 0 to " + std::to_string(~0ULL));
    // An empty prefix means standard output further down, so an explicit --out "" has to be
    // refused here or it would pass for a missing option.
    if (outOption.given && outOption.value.empty())
        return Refuse("generate: --out \"\" is no file name prefix");
    const std::string& prefix = outOption.value;
    const PuzzlePair pair = Generate(*level, seed);
    if (prefix.empty()) {
        WriteGrid(std::cout, pair.puzzle);
        std::cout << '\n';
        WriteGrid(std::cout, pair.solution);
        return 0;
    }
    // false comes first, so the puzzle is written before its solution: with the prefix "a", a.txt
    // and then asolved.txt. If the second file fails, the first one stays.
    for (bool solution : {false, true}) {
        const std::string path = prefix + (solution ? "solved.txt" : ".txt");
        std::ofstream out(path);
        WriteGrid(out, solution ? pair.solution : pair.puzzle);
        // Flushing forces the buffered text out, so a full disk shows up here. A failed open
        // leaves the stream in the same failed state, so one test covers both.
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

// solve --lines FILE|- [--jobs N]: exit status 1 when a line was bad or FILE unreadable.
int SolveLinesCommand(int argc, char** argv) {
    batch::Options options;
    // hardware_concurrency returns 0 when the number is unknown, hence the lower bound of 1.
    options.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (argc == 6 && std::string(argv[4]) == "--jobs") {
        char* end = nullptr;
        const long jobs = std::strtol(argv[5], &end, 10);
        // *end catches trailing characters, as in "4x". An empty argument converts to 0 and fails
        // the lower bound, and a number too large for long is clamped to its limit and fails one
        // of the bounds.
        if (*end != '\0' || jobs < 1 || jobs > 1024)
            return Refuse("--jobs takes a number of threads from 1 to 1024, not " +
                          Quoted(argv[5]));
        options.jobs = static_cast<int>(jobs);
    } else if (argc != 4) {
        return Refuse("solve --lines takes one FILE (or -) and an optional --jobs N");
    }
    const std::string path = argv[3];
    options.name = path == "-" ? "standard input" : path;
    // The bar relies on terminal control codes, so it is drawn only when standard error is a
    // terminal and stays out of redirected logs.
    options.progress = isatty(STDERR_FILENO);
    std::ifstream file;
    if (path != "-") {
        file.open(path);
        if (!file) {
            std::cerr << path << ": cannot open (" << std::strerror(errno) << ")\n";
            return 1;
        }
    }
    // Both operands are lvalues and an ifstream converts to its istream base, so in refers to the
    // chosen stream itself. file is declared outside the branch to live as long as in does.
    std::istream& in = path == "-" ? std::cin : file;
    return batch::SolveLines(in, std::cout, std::cerr, options) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Help is looked for in every position before anything else is judged, so "generate --help"
    // prints the usage instead of complaining about an unknown option.
    for (int a = 1; a < argc; ++a) {
        if (argv[a] == std::string("--help") || argv[a] == std::string("-h")) {
            std::cout << kUsage;
            return 0;
        }
    }
    if (argc == 1) return Refuse("no command given");
    if (argv[1] == std::string("--version")) {
        if (argc > 2) return Refuse("unexpected argument " + Quoted(argv[2]));
        std::cout << "sudoku-puzzles " RELEASE_VERSION "\n";
        return 0;
    }
    const std::string command = argv[1];
    if (command == "generate") return GenerateCommand(argc, argv);
    // This has to come before the table, where solve takes a single operand: "solve --lines" would
    // otherwise try to read a file called --lines.
    if (command == "solve" && argc > 2 && argv[2] == std::string("--lines"))
        return SolveLinesCommand(argc, argv);
    // Each entry takes exactly one operand. The lambda captures nothing, so it converts to the
    // same plain function pointer as Solve and GradeFile.
    static const struct {
        const char* name;
        const char* operand;
        int (*run)(const std::string&);
    } commands[] = {
        {"check", "DIR",
         [](const std::string& dir) { return CheckCatalogue(dir, std::cout) ? 0 : 1; }},
        {"solve", "FILE", Solve},
        {"grade", "FILE", GradeFile},
    };
    for (const auto& c : commands) {
        if (command != c.name) continue;
        // argc also counts the program and the command, so the number reported is argc - 2:
        // "grade" alone gives 0.
        if (argc != 3)
            return Refuse(command + " takes one " + c.operand + ", not " +
                          std::to_string(argc - 2) + " arguments");
        return c.run(argv[2]);
    }
    return Refuse("unknown command " + Quoted(command));
}
