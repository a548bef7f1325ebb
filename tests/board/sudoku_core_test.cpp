// sudoku_core_test.cpp: tests of the Sudoku core: the exhaustive solver, the grader's
// deductions, the generator and the catalogue check. Depends on the core only.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sudoku/catalogue.h"
#include "sudoku/classic_grids.h"
#include "sudoku/generator.h"
#include "sudoku/houses.h"
#include "sudoku/puzzle_files.h"
#include "sudoku/puzzle_lines.h"
#include "sudoku/solver.h"
#include "sudoku_testing.h"  // white box: the search's builds, one per instruction set

namespace {

using namespace sudoku;

// True when grid is full, breaks no rule and keeps every given of puzzle.
bool SolvesPuzzle(const Grid& grid, const Grid& puzzle) {
    const Houses& h = TheHouses();
    for (int k = 0; k < 81; ++k) {
        if (grid[k] < 1 || grid[k] > 9 || (puzzle[k] != 0 && puzzle[k] != grid[k])) return false;
        for (int p : h.peers[k])
            if (grid[p] == grid[k]) return false;
    }
    return true;
}

// Puzzles of every kind the tool meets: generated ones of each level (enough Medium and
// Hard ones that every technique is needed somewhere) and the classic grids.
const std::vector<Grid>& SamplePuzzles() {
    static const std::vector<Grid> puzzles = [] {
        std::vector<Grid> all;
        for (uint64_t seed = 1; seed <= 60; ++seed) {
            for (Level level : {Easy, Medium, Hard}) {
                if (level != Easy || seed <= 10) all.push_back(Generate(level, seed).puzzle);
            }
        }
        for (const char* text : kClassicGrids) all.push_back(GridFromText(text));
        return all;
    }();
    return puzzles;
}

// --- Solver ------------------------------------------------------------------------------

// The search is compiled once per instruction set and CountSolutions runs the one the
// processor picks, so the tests of the search run every build this processor can run.
struct Build {
    const char* name;
    int (*count)(const uint8_t* puzzle, int limit, uint8_t* solution, long* guesses);

    int Count(const Grid& puzzle, int limit, Grid* solution = nullptr,
              long* guesses = nullptr) const {
        return count(puzzle.data(), limit, solution ? solution->data() : nullptr, guesses);
    }
};

const std::vector<Build>& Builds() {
    static const std::vector<Build> builds = [] {
        std::vector<Build> runnable = {{"generic", solver_builds::Generic}};
#if defined(__x86_64__) && defined(__GNUC__)
        if (solver_builds::X86V3Runs()) runnable.push_back({"x86-64-v3", solver_builds::X86V3});
#endif
        return runnable;
    }();
    return builds;
}

TEST(CountSolutions, ClassicGridsHaveExactlyOneSolution) {
    for (const Build& build : Builds()) {
        for (const char* text : kClassicGrids) {
            const Grid puzzle = GridFromText(text);
            Grid solution{};
            EXPECT_EQ(build.Count(puzzle, 2, &solution), 1) << build.name << ", " << text;
            EXPECT_TRUE(SolvesPuzzle(solution, puzzle)) << build.name << ", " << text;
        }
    }
}

TEST(CountSolutions, StopsAtTheLimit) {
    const Grid empty{};
    for (const Build& build : Builds()) {
        for (int limit : {1, 2, 7}) EXPECT_EQ(build.Count(empty, limit), limit) << build.name;
    }
}

TEST(CountSolutions, TwoSolutionsWhenADeadlyRectangleIsOpened) {
    // Four cells in two boxes holding a b / b a can swap: blanking them leaves two solutions.
    Grid solution{};
    ASSERT_EQ(CountSolutions(GridFromText(kClassicGrids[0]), 2, &solution), 1);
    Grid puzzle = solution;
    bool found = false;
    for (int a = 0; a < 81 && !found; ++a) {
        for (int b = 0; b < 81 && !found; ++b) {
            const int i1 = a / 9, j1 = a % 9, i2 = b / 9, j2 = b % 9;
            if (i1 >= i2 || j1 >= j2 || i1 / 3 != i2 / 3 || j1 / 3 == j2 / 3) continue;
            if (solution[a] != solution[i2 * 9 + j2] ||
                solution[i1 * 9 + j2] != solution[i2 * 9 + j1])
                continue;
            puzzle[a] = puzzle[b] = puzzle[i1 * 9 + j2] = puzzle[i2 * 9 + j1] = 0;
            found = true;
        }
    }
    ASSERT_TRUE(found);
    for (const Build& build : Builds()) EXPECT_EQ(build.Count(puzzle, 5), 2) << build.name;
}

TEST(CountSolutions, NoSolution) {
    Grid clash{};  // two 5s in one house
    clash[0] = clash[8] = 5;
    // No rule broken by the givens, but cell 0 sees 1-8 and the 9 of its box: nothing fits.
    Grid blocked{};
    for (int d = 1; d <= 8; ++d) blocked[d] = static_cast<uint8_t>(d);  // first house
    blocked[9 * 1 + 1] = 9;                                             // same box
    for (const Build& build : Builds()) {
        EXPECT_EQ(build.Count(clash, 2), 0) << build.name;
        EXPECT_EQ(build.Count(blocked, 2), 0) << build.name;
    }
}

// The generator proves uniqueness with the search, and a search with several solutions
// stops at the first it meets, so every build must try the same digits in the same order,
// or what the programs print would depend on the processor: the same count, the same first
// solution and the same guesses, also where half the givens are taken away (many
// solutions, so the order decides which one is first).
TEST(CountSolutions, EveryBuildSearchesAlike) {
    if (Builds().size() < 2) GTEST_SKIP() << "this processor runs the generic build only";
    std::vector<Grid> puzzles;
    for (const Grid& puzzle : SamplePuzzles()) {
        Grid halved = puzzle;
        for (int k = 0, kept = 0; k < 81; ++k) {
            if (halved[k] != 0 && kept++ % 2 == 1) halved[k] = 0;
        }
        puzzles.push_back(puzzle);
        puzzles.push_back(halved);
    }
    for (const Grid& puzzle : puzzles) {
        Grid first{};
        long first_guesses = 0;
        const int count = Builds()[0].Count(puzzle, 2, &first, &first_guesses);
        for (size_t b = 1; b < Builds().size(); ++b) {
            Grid solution{};
            long guesses = 0;
            ASSERT_EQ(Builds()[b].Count(puzzle, 2, &solution, &guesses), count) << Builds()[b].name;
            ASSERT_EQ(solution, first) << Builds()[b].name;
            ASSERT_EQ(guesses, first_guesses) << Builds()[b].name;
        }
    }
}

// Fills the stack below its caller with bytes from seed, so that anything a following call
// leaves uninitialized holds different values after different seeds.
[[gnu::noinline]] void ScribbleStack(uint32_t seed) {
    volatile uint8_t junk[64 * 1024];
    std::minstd_rand bytes(seed);
    for (volatile uint8_t& b : junk) b = static_cast<uint8_t>(bytes());
}

// The search keeps counts that steer its choices (the digits and cells that failed so far):
// each search must start them from nothing, or the same puzzle would be searched otherwise
// after other calls had left other values on the stack.
TEST(CountSolutions, SearchesAlikeWhateverTheStackHeld) {
    for (const Build& build : Builds()) {
        for (const char* text : kClassicGrids) {
            const Grid puzzle = GridFromText(text);
            Grid solution[2] = {};
            long guesses[2] = {};
            for (int run = 0; run < 2; ++run) {
                ScribbleStack(static_cast<uint32_t>(run + 1));
                ASSERT_EQ(build.Count(puzzle, 2, &solution[run], &guesses[run]), 1) << text;
            }
            EXPECT_EQ(solution[0], solution[1]) << build.name << ' ' << text;
            EXPECT_EQ(guesses[0], guesses[1]) << build.name << ' ' << text;
        }
    }
}

// The plain reference the fast solver is checked against: no candidates kept, no
// deductions, just every digit that the cell's row, column and box leave free, in the
// empty cell that has the fewest (the digits used per house kept as masks, so that the
// public sets' samples take seconds).
class PlainSearch {
public:
    // Counts up to limit; the first solution found goes to *first when it is not null.
    int Count(const Grid& puzzle, int limit, Grid* first) {
        for (int k = 0; k < 81; ++k) {
            if (puzzle[k] == 0) continue;
            if (Used(k) & Bit(puzzle[k])) return 0;  // givens break a rule
            Set(k, puzzle[k]);
        }
        limit_ = limit, first_ = first;
        return Search();
    }

private:
    uint16_t Used(int k) const {
        return row_[k / 9] | column_[k % 9] | box_[k / 27 * 3 + k % 9 / 3];
    }
    void Set(int k, int d) {
        grid_[k] = static_cast<uint8_t>(d);
        for (uint16_t* house : {&row_[k / 9], &column_[k % 9], &box_[k / 27 * 3 + k % 9 / 3]})
            *house ^= Bit(d);
    }
    int Search() {
        int best = -1, fewest = 10;
        for (int k = 0; k < 81; ++k) {
            if (grid_[k] != 0) continue;
            const int fits = 9 - __builtin_popcount(Used(k));
            if (fits < fewest) best = k, fewest = fits;
        }
        if (best < 0) {
            if (first_ != nullptr && (*first_)[0] == 0) *first_ = grid_;
            return 1;
        }
        int found = 0;
        for (int d = 1; d <= 9 && found < limit_; ++d) {
            if (Used(best) & Bit(d)) continue;
            Set(best, d);
            const int limit = limit_;
            limit_ -= found;
            found += Search();
            limit_ = limit;
            Set(best, d);
            grid_[best] = 0;
        }
        return found;
    }

    Grid grid_{};
    uint16_t row_[9] = {}, column_[9] = {}, box_[9] = {};
    int limit_ = 0;
    Grid* first_ = nullptr;
};

int ReferenceCount(const Grid& puzzle, int limit, Grid* first = nullptr) {
    return PlainSearch().Count(puzzle, limit, first);
}

// Generated puzzles of each level, each also with givens taken away (several solutions) and
// with a given changed (often none), so that a pruning rule that drops or invents a
// solution shows up as a count that differs from the plain search.
TEST(CountSolutions, AgreesWithAPlainSearch) {
    constexpr int kMost = 30;
    int seen[4] = {};  // cases with no, one, several and at least kMost solutions
    Rng rng(2024);
    for (uint64_t seed = 101; seed <= 105; ++seed) {
        for (Level level : {Easy, Medium, Hard}) {
            const Grid base = Generate(level, seed).puzzle;
            std::vector<int> givens;
            for (int k = 0; k < 81; ++k) {
                if (base[k] != 0) givens.push_back(k);
            }
            for (int removed : {0, 2, 4, 8, 14}) {
                for (bool changed : {false, true}) {
                    Grid puzzle = base;
                    std::vector<int> left = givens;
                    for (int n = 0; n < removed; ++n) {
                        const uint32_t pick = rng.Below(static_cast<uint32_t>(left.size()));
                        puzzle[left[pick]] = 0;
                        left.erase(left.begin() + pick);
                    }
                    if (changed) {
                        const int k = left[rng.Below(static_cast<uint32_t>(left.size()))];
                        puzzle[k] = static_cast<uint8_t>((puzzle[k] + rng.Below(8)) % 9 + 1);
                    }
                    const int expected = ReferenceCount(puzzle, kMost);
                    ++seen[expected == 0 ? 0 : expected == 1 ? 1 : expected < kMost ? 2 : 3];
                    for (const Build& build : Builds()) {
                        for (int limit : {1, 2, kMost}) {
                            Grid solution{};
                            const int count = build.Count(puzzle, limit, &solution);
                            ASSERT_EQ(count, std::min(expected, limit))
                                << build.name << ", seed " << seed << ", level " << level << ", "
                                << removed << " givens taken away, changed " << changed
                                << ", limit " << limit;
                            if (count > 0) {
                                ASSERT_TRUE(SolvesPuzzle(solution, puzzle))
                                    << build.name << ", limit " << limit;
                            }
                        }
                    }
                }
            }
        }
    }
    // The cases reach every kind of count, or they would not test the pruning.
    for (int kind = 0; kind < 4; ++kind) EXPECT_GT(seen[kind], 0) << "kind " << kind;
}

// A random sample of each public collection, when its folder is there: counts and
// solutions agree with the plain search. The sample's seed is printed on failure, and
// SUDOKU_SAMPLE_SEED repeats it.
TEST(CountSolutions, AgreesWithAPlainSearchOnThePublicSets) {
    static const struct {
        const char* file;
        int sample;  // the 17-given puzzles cost the plain search the most
    } kSets[] = {{"puzzles2_17_clue", 60},
                 {"puzzles3_magictour_top1465", 40},
                 {"puzzles6_forum_hardest_1106", 20}};
    const char* fixed = std::getenv("SUDOKU_SAMPLE_SEED");
    const uint64_t seed = fixed ? std::strtoull(fixed, nullptr, 10) : std::random_device{}();
    SCOPED_TRACE("SUDOKU_SAMPLE_SEED=" + std::to_string(seed));
    Rng rng(seed);
    int sets = 0;
    for (const auto& set : kSets) {
        const std::vector<Grid> puzzles =
            ReadPuzzleLines(std::string(PUZZLE_SETS_DIR) + "/" + set.file);
        if (puzzles.empty()) continue;
        ++sets;
        for (int n = 0; n < set.sample; ++n) {
            const size_t at = rng.Below(static_cast<uint32_t>(puzzles.size()));
            Grid expected{};
            const int count = ReferenceCount(puzzles[at], 2, &expected);
            for (const Build& build : Builds()) {
                Grid solution{};
                ASSERT_EQ(build.Count(puzzles[at], 2, &solution), count)
                    << build.name << ", " << set.file << ", puzzle " << at + 1;
                if (count > 0) {
                    ASSERT_EQ(solution, expected)
                        << build.name << ", " << set.file << ", puzzle " << at + 1;
                }
            }
        }
    }
    if (sets == 0) GTEST_SKIP() << "no public puzzle sets in " PUZZLE_SETS_DIR;
}

// --- Grader ------------------------------------------------------------------------------

// Every deduction of the grader must be true of the one solution: a filled cell holds the
// solution's digit and an empty cell keeps it among its candidates.
TEST(LogicalSolver, EveryDeductionKeepsTheSolution) {
    for (const Grid& puzzle : SamplePuzzles()) {
        Grid solution{};
        ASSERT_EQ(CountSolutions(puzzle, 2, &solution), 1);
        LogicalSolver solver(puzzle);
        for (Technique step = Technique::FullHouse;
             step != Technique::None && step != Technique::Beyond;) {
            step = solver.Step();
            for (int k = 0; k < 81; ++k) {
                const int v = solver.Values()[k];
                ASSERT_TRUE(v == 0 ? (solver.Candidates(k) & Bit(solution[k])) != 0
                                   : v == solution[k])
                    << "after " << TechniqueName(step) << " at cell " << k;
            }
        }
    }
}

// Each technique finds something somewhere in the sample: none of them is dead code that
// would let a puzzle grade easier or harder than it is.
TEST(LogicalSolver, EveryTechniqueIsUsed) {
    std::set<Technique> used;
    for (const Grid& puzzle : SamplePuzzles()) {
        LogicalSolver solver(puzzle);
        for (Technique step = solver.Step(); step != Technique::None && step != Technique::Beyond;
             step = solver.Step()) {
            used.insert(step);
        }
    }
    for (int t = static_cast<int>(Technique::FullHouse); t <= static_cast<int>(Technique::XYZWing);
         ++t) {
        EXPECT_EQ(used.count(static_cast<Technique>(t)), 1u)
            << TechniqueName(static_cast<Technique>(t));
    }
}

TEST(Grade, FullGridNeedsNothingAndOneHoleIsAFullHouse) {
    Grid grid{};
    ASSERT_EQ(CountSolutions(GridFromText(kClassicGrids[1]), 2, &grid), 1);
    EXPECT_EQ(Grade(grid), Technique::None);
    grid[40] = 0;
    EXPECT_EQ(Grade(grid), Technique::FullHouse);
}

TEST(Grade, ClassicHardestGridsNeedMoreThanTheseTechniques) {
    for (int n = 0; n < 5; ++n) EXPECT_EQ(Grade(GridFromText(kClassicGrids[n])), Technique::Beyond);
}

TEST(LevelOf, GroupsTheTechniques) {
    EXPECT_EQ(LevelOf(Technique::HiddenSingle), Easy);
    EXPECT_EQ(LevelOf(Technique::Pointing), Medium);
    EXPECT_EQ(LevelOf(Technique::NakedTriple), Medium);
    EXPECT_EQ(LevelOf(Technique::XWing), Hard);
    EXPECT_EQ(LevelOf(Technique::XYZWing), Hard);
    EXPECT_FALSE(LevelOf(Technique::Beyond).has_value());
}

// --- Generator ---------------------------------------------------------------------------

TEST(Rng, IsSplitMix64) {
    Rng rng(0);  // the published first output of SplitMix64 seeded with 0
    EXPECT_EQ(rng.Next(), 0xE220A8397B1DCDAFull);
}

TEST(Generate, GivesAUniquePuzzleOfTheLevelAndTheSamePairForTheSameSeed) {
    for (Level level : {Easy, Medium, Hard}) {
        for (uint64_t seed : {7u, 8u}) {
            const PuzzlePair pair = Generate(level, seed);
            Grid solution{};
            ASSERT_EQ(CountSolutions(pair.puzzle, 2, &solution), 1);
            EXPECT_EQ(solution, pair.solution);
            EXPECT_EQ(Grade(pair.puzzle), pair.grade);
            EXPECT_EQ(LevelOf(pair.grade), level);
            int givens = 0;
            for (int k = 0; k < 81; ++k) {
                givens += pair.puzzle[k] != 0;
                EXPECT_EQ(pair.puzzle[k] != 0, pair.puzzle[80 - k] != 0)
                    << "not symmetric at " << k;
            }
            EXPECT_GE(givens, GivensFor(level).least);
            EXPECT_LE(givens, GivensFor(level).most);
            const PuzzlePair again = Generate(level, seed);
            EXPECT_EQ(again.puzzle, pair.puzzle);
            EXPECT_EQ(again.solution, pair.solution);
        }
        EXPECT_NE(Generate(level, 7).puzzle, Generate(level, 8).puzzle);
    }
}

// --- Catalogue check ---------------------------------------------------------------------

TEST(CheckCatalogue, ShippedCatalogueIsSound) {
    std::ostringstream out;
    EXPECT_TRUE(CheckCatalogue(PUZZLES_DIR, out)) << out.str();
    const std::string lines = out.str();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 24);
}

// A copy of the shipped catalogue in a temporary folder, spoilt one way per case.
struct Spoil {
    const char* what;
    const char* command;   // run in the copy
    const char* expected;  // the start of a line the check must print
};
void PrintTo(const Spoil& s, std::ostream* os) { *os << s.what; }

class CheckCatalogueFinds : public testing::TestWithParam<Spoil> {};

TEST_P(CheckCatalogueFinds, TheFault) {
    char pattern[] = "/tmp/catalogue_test.XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::string command =
        "cp '" PUZZLES_DIR "'/*.txt '" + dir + "' && cd '" + dir + "' && " + GetParam().command;
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ostringstream out;
    EXPECT_FALSE(CheckCatalogue(dir, out));
    EXPECT_NE(("\n" + out.str()).find("\n" + dir + "/" + GetParam().expected), std::string::npos)
        << out.str();
    ASSERT_EQ(std::system(("rm -rf '" + dir + "'").c_str()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Spoilt, CheckCatalogueFinds,
    testing::Values(
        Spoil{"MissingSolution", "rm Hard3solved.txt",
              "Hard3solved.txt: cannot open (No such file or directory)"},
        Spoil{"EasyAsHard", "cp Easy1.txt Hard1.txt && cp Easy1solved.txt Hard1solved.txt",
              "Hard1.txt: grade naked single is Easy, not Hard"},
        Spoil{"Repeated", "cp Medium1.txt Medium2.txt && cp Medium1solved.txt Medium2solved.txt",
              "Medium2.txt: repeats an earlier puzzle of its level"},
        Spoil{"NoGivens", "yes 0 | head -81 > Easy2.txt", "Easy2.txt: has more than one solution"},
        Spoil{"Malformed", "echo 1 2 x > Easy3.txt",
              "Easy3.txt: line 1, number 3: \"x\" is not an integer"},
        Spoil{"OtherSolution", "cp Easy3solved.txt Easy4solved.txt", "Easy4.txt: given "}),
    [](const testing::TestParamInfo<Spoil>& info) { return std::string(info.param.what); });

}  // namespace
